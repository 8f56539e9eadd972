/*
 * Carries one object over a level change. OnStart makes it persistent if it starts in the
 * keepAliveAfterLevel scene, and listens for finished loads in either case. Each finished load
 * then switches its flipping off, and the one that ends in destroyAfterLevel also places it and
 * switches flipping back on.
 */
#include "game/levels/KeepObjectAlive.h"

#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/flippable/FlippableLevelObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void KeepObjectAlive::Describe(TypeDescriber<KeepObjectAlive>& d) {
  d.Base<Behaviour>()
      .Field("keepAliveAfterLevel", &KeepObjectAlive::keepAliveAfterLevel)
      .Field("destroyAfterLevel", &KeepObjectAlive::destroyAfterLevel)
      .Field("flippableLevelObject", &KeepObjectAlive::flippableLevelObject)
      .Field("parentNameInNextLevel", &KeepObjectAlive::parentNameInNextLevel)
      .Field("positionInNextLevel", &KeepObjectAlive::positionInNextLevel)
      .Field("scaleInNextLevel", &KeepObjectAlive::scaleInNextLevel);
}

void KeepObjectAlive::OnStart() {
  Scene* scene = gameObject().scene();
  if (scene && scene->name() == keepAliveAfterLevel) {
    // Detached first, so that it no longer hangs under a parent that belongs to the old level.
    transform().SetParent(nullptr);
    SceneManager::Get().MarkPersistent(gameObject());
  }
  if (LevelLoader* loader = LevelLoader::Instance())
    token_ = loader->OnLevelLoadCompleted.AddListener([this] { LevelLoadCompleted(); });
}

void KeepObjectAlive::OnDestroy() {
  // 0 means no listener was added, as when OnStart found no loader.
  if (!token_) return;
  if (LevelLoader* loader = LevelLoader::Instance())
    loader->OnLevelLoadCompleted.RemoveListener(token_);
}

void KeepObjectAlive::LevelLoadCompleted() {
  if (flippableLevelObject) flippableLevelObject->SetEnabled(false);
  LevelLoader* loader = LevelLoader::Instance();
  if (!loader || loader->CurrentSceneName() != destroyAfterLevel) return;
  transform().SetPosition(positionInNextLevel);
  transform().SetLocalScale(scaleInNextLevel);
  if (flippableLevelObject) flippableLevelObject->SetEnabled(true);
  // If no object has this name, the parent is left as it is.
  if (GameObject* parent = GameObject::Find(parentNameInNextLevel))
    transform().SetParent(&parent->transform());
}

}  // namespace velbrook::hoistling
