/*
 * Ties the snapshot to the level loader's begin event: enabling subscribes, disabling
 * unsubscribes, and the event calls RegisterWithManager.
 */
#include "game/levels/CrossSceneObject.h"

#include "engine/core/reflection/Reflection.h"
#include "game/core/CrossSceneObjectManager.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CrossSceneObject::Describe(TypeDescriber<CrossSceneObject>& d) {
  d.Base<Behaviour>().Method("RegisterWithManager", &CrossSceneObject::RegisterWithManager);
}

void CrossSceneObject::OnEnable() {
  LevelLoader* loader = LevelLoader::Instance();
  // A token of 0 means not subscribed, so a non-zero one keeps a second enable from adding a
  // second listener.
  if (!loader || loadToken_) return;
  loadToken_ = loader->OnLevelLoadBegin.AddListener([this] { RegisterWithManager(); });
}

void CrossSceneObject::OnDisable() {
  if (!loadToken_) return;
  if (LevelLoader* loader = LevelLoader::Instance())
    loader->OnLevelLoadBegin.RemoveListener(loadToken_);
  // Reset even when the loader is gone, so that the next enable can subscribe again.
  loadToken_ = 0;
}

void CrossSceneObject::RegisterWithManager() {
  if (CrossSceneObjectManager* manager = CrossSceneObjectManager::Instance())
    manager->RegisterObject(*this);
}

}  // namespace velbrook::hoistling
