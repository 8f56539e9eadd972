/*
 * Keeps three maps, one for each kind of character, keyed by the scene's handle rather than its
 * name. The public methods only choose the map; Add and Get hold the shared rules.
 */
#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/objects/CharacterInfo.h"

namespace velbrook::hoistling {

// The mouse, the crane and the second character of each loaded scene; the first registration
// of a kind in a scene wins.
class SceneCharacters {
 public:
  void RegisterSceneMouse(CharacterInfo& charInfo, const Scene& scene) {
    Add(mice_, charInfo, scene);
  }
  void RegisterSceneCrane(CharacterInfo& charInfo, const Scene& scene) {
    Add(cranes_, charInfo, scene);
  }
  void RegisterSceneVevorodiv(CharacterInfo& charInfo, const Scene& scene) {
    Add(seconds_, charInfo, scene);
  }
  // Unregistering takes no character: it clears the scene's slot whoever holds it, after which the
  // next registration can fill it.
  void UnregisterSceneMouse(const Scene& scene) { mice_.erase(scene.handle()); }
  void UnregisterSceneCrane(const Scene& scene) { cranes_.erase(scene.handle()); }
  void UnregisterSceneVevorodiv(const Scene& scene) { seconds_.erase(scene.handle()); }
  CharacterInfo* GetSceneMouse(const Scene& scene) const { return Get(mice_, scene); }
  CharacterInfo* GetSceneCrane(const Scene& scene) const { return Get(cranes_, scene); }
  CharacterInfo* GetSceneVevorodiv(const Scene& scene) const { return Get(seconds_, scene); }

 private:
  using Map = std::map<int, Ref<CharacterInfo>>;
  static void Add(Map& map, CharacterInfo& info, const Scene& scene) {
    Ref<CharacterInfo>& slot = map[scene.handle()];
    // A new key starts with an empty reference, so one test covers both a first registration and a
    // slot whose reference is empty; a filled slot is left alone.
    if (!slot) slot = &info;
  }
  static CharacterInfo* Get(const Map& map, const Scene& scene) {
    // Using find instead of the index operator keeps a lookup from adding an empty slot for an
    // unknown scene.
    auto it = map.find(scene.handle());
    return it == map.end() ? nullptr : it->second.get();
  }
  Map mice_, cranes_, seconds_;
};

}  // namespace velbrook::hoistling
