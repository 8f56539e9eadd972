/*
 * Stores inactive copies of objects by name and hands out fresh copies of them. RegisterObject
 * replaces an earlier snapshot of the same name; GetObjectCopy instantiates from the stored one,
 * so the snapshot itself is never handed out.
 */
#include "game/core/CrossSceneObjectManager.h"

#include <algorithm>

#include "engine/core/files/Log.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CrossSceneObjectManager::Describe(TypeDescriber<CrossSceneObjectManager>& d) {
  d.Base<Behaviour>();
}

void CrossSceneObjectManager::RegisterObject(Behaviour& crossObject) {
  GameObject& source = crossObject.gameObject();
  source.SetActive(true);
  // Entries whose object is gone are dropped, and an older snapshot with this name is destroyed.
  // The source itself, if stored, is kept.
  std::erase_if(storedObjects, [&source](const Ref<GameObject>& stored) {
    if (!stored || stored.get() == &source) return !stored;
    if (stored->name() != source.name()) return false;
    Destroy(stored.get());
    return true;
  });
  // The copy must not take snapshots of its own; the source goes on listening.
  crossObject.SetEnabled(false);
  GameObject& copy = Instantiate(source);
  crossObject.SetEnabled(true);
  if (Scene* own = gameObject().scene()) SceneManager::Get().MoveGameObjectToScene(copy, *own);
  // The lookup goes by name, so the copy must carry the source's exact name.
  copy.SetName(source.name());
  copy.SetActive(false);
  storedObjects.emplace_back(&copy);
}

GameObject* CrossSceneObjectManager::GetObjectCopy(const std::string& objName, bool removeAfter) {
  auto found =
      std::find_if(storedObjects.begin(), storedObjects.end(),
                   [&objName](const Ref<GameObject>& g) { return g && g->name() == objName; });
  if (found == storedObjects.end()) {
    Log::Warning(fmt::format("Couldn't find cross scene object with name: {0}", objName));
    return nullptr;
  }
  // The pointer is taken first because erasing invalidates `found`.
  GameObject* stored = found->get();
  if (removeAfter) storedObjects.erase(found);
  GameObject& copy = Instantiate(*stored);
  copy.SetName(objName);
  copy.SetActive(false);
  return &copy;
}

}  // namespace velbrook::hoistling
