/*
 * Keeps three tables, one per kind of character, that map a scene's handle to a reference to its
 * character. The public methods only pick the table; Add, Find, Get and ObjectOf do the work for
 * all of them. Keying by handle keeps scenes that are loaded side by side apart.
 */
#include "game/levels/SceneCharacters.h"

#include "engine/core/loop/Scene.h"
#include "engine/core/object/Component.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

using engine::GameObject;
using engine::Ref;
using engine::Scene;

void SceneCharacters::RegisterSceneMouse(Ref<CharacterInfo> charInfo, const Scene& scene) {
  Add(mice_, charInfo, scene);
}

void SceneCharacters::RegisterSceneCrane(Ref<CharacterInfo> charInfo, const Scene& scene) {
  Add(cranes_, charInfo, scene);
}

void SceneCharacters::RegisterSceneVevorodiv(Ref<CharacterInfo> charInfo, const Scene& scene) {
  Add(seconds_, charInfo, scene);
}

// Clears the slot whoever filled it, which lets a later registration for that scene take it. A
// scene without an entry is left alone.
void SceneCharacters::UnregisterSceneMouse(const Scene& scene) {
  mice_.erase(scene.handle());
}

void SceneCharacters::UnregisterSceneCrane(const Scene& scene) {
  cranes_.erase(scene.handle());
}

void SceneCharacters::UnregisterSceneVevorodiv(const Scene& scene) {
  seconds_.erase(scene.handle());
}

CharacterInfo* SceneCharacters::GetSceneMouse(const Scene& scene) const {
  return Get(mice_, scene);
}

CharacterInfo* SceneCharacters::GetSceneCrane(const Scene& scene) const {
  return Get(cranes_, scene);
}

CharacterInfo* SceneCharacters::GetSceneVevorodiv(const Scene& scene) const {
  return Get(seconds_, scene);
}

GameObject* SceneCharacters::GetSceneMouseObject(const Scene& scene) const {
  return ObjectOf(mice_, scene);
}

GameObject* SceneCharacters::GetSceneCraneObject(const Scene& scene) const {
  return ObjectOf(cranes_, scene);
}

void SceneCharacters::Add(Map& map, Ref<CharacterInfo> info, const Scene& scene) {
  // Indexing creates an empty slot for a new scene, so one test covers both cases. If A and then B
  // register for handle 7, A stays until the slot is unregistered.
  Ref<CharacterInfo>& slot = map[scene.handle()];
  if (!slot) slot = info;
}

// The result points into the map, so it must not be kept past the removal of that entry.
const Ref<CharacterInfo>* SceneCharacters::Find(const Map& map, const Scene& scene) {
  auto it = map.find(scene.handle());
  return it == map.end() ? nullptr : &it->second;
}

CharacterInfo* SceneCharacters::Get(const Map& map, const Scene& scene) {
  const Ref<CharacterInfo>* found = Find(map, scene);
  return found ? found->get() : nullptr;
}

// Through the object table: the record is a component, which is all this needs to know of it.
GameObject* SceneCharacters::ObjectOf(const Map& map, const Scene& scene) {
  const Ref<CharacterInfo>* found = Find(map, scene);
  // CharacterInfo is only declared here, so the compiler can't convert its pointer to a Component.
  // The cast does it at run time and gives null when the id resolves to nothing.
  auto* info =
      found ? dynamic_cast<engine::Component*>(engine::ObjectTable::Resolve(found->id())) : nullptr;
  return info ? &info->gameObject() : nullptr;
}

}  // namespace velbrook::hoistling
