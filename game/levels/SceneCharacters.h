#pragma once

#include <map>

#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
class Scene;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class CharacterInfo;

// The mouse, the crane and the second character of each loaded scene; the first registration
// of a kind in a scene wins. The characters hand themselves down as references, so the level
// flow knows them by name only and reaches their objects through the getters of objects.
class SceneCharacters {
 public:
  void RegisterSceneMouse(engine::Ref<CharacterInfo> charInfo, const engine::Scene& scene);
  void RegisterSceneCrane(engine::Ref<CharacterInfo> charInfo, const engine::Scene& scene);
  void RegisterSceneVevorodiv(engine::Ref<CharacterInfo> charInfo, const engine::Scene& scene);
  void UnregisterSceneMouse(const engine::Scene& scene);
  void UnregisterSceneCrane(const engine::Scene& scene);
  void UnregisterSceneVevorodiv(const engine::Scene& scene);
  CharacterInfo* GetSceneMouse(const engine::Scene& scene) const;
  CharacterInfo* GetSceneCrane(const engine::Scene& scene) const;
  CharacterInfo* GetSceneVevorodiv(const engine::Scene& scene) const;
  engine::GameObject* GetSceneMouseObject(const engine::Scene& scene) const;
  engine::GameObject* GetSceneCraneObject(const engine::Scene& scene) const;

 private:
  using Map = std::map<int, engine::Ref<CharacterInfo>>;
  static void Add(Map& map, engine::Ref<CharacterInfo> info, const engine::Scene& scene);
  static const engine::Ref<CharacterInfo>* Find(const Map& map, const engine::Scene& scene);
  static CharacterInfo* Get(const Map& map, const engine::Scene& scene);
  static engine::GameObject* ObjectOf(const Map& map, const engine::Scene& scene);
  Map mice_, cranes_, seconds_;
};

}  // namespace velbrook::hoistling
