/*
 * Places one object on the hinge when the level starts: the carried copy if the manager has one
 * under objectName, otherwise the alternative.
 */
#include "game/levels/CrossSceneHolder.h"

#include "engine/core/loop/SceneManager.h"
#include "engine/core/reflection/Reflection.h"
#include "game/core/CrossSceneObjectManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CrossSceneHolder::Describe(TypeDescriber<CrossSceneHolder>& d) {
  d.Base<Behaviour>()
      .Field("objectName", &CrossSceneHolder::objectName)
      .Field("alternativeObject", &CrossSceneHolder::alternativeObject)
      .Field("hinge", &CrossSceneHolder::hinge);
}

void CrossSceneHolder::OnStart() {
  CrossSceneObjectManager* manager = CrossSceneObjectManager::Instance();
  GameObject* chosen = manager ? manager->GetObjectCopy(objectName, false) : nullptr;
  if (chosen) {
    if (Scene* own = gameObject().scene()) SceneManager::Get().MoveGameObjectToScene(*chosen, *own);
    received = chosen;
  } else {
    // received stays empty on this path, which tells a carried object from the alternative.
    chosen = alternativeObject.get();
  }
  if (!chosen) return;
  if (hinge) chosen->transform().SetParent(hinge.get(), false);
  // Zeroed after parenting, so that it is an offset from the hinge and not from a former parent.
  chosen->transform().SetLocalPosition({0, 0, 0});
  chosen->SetActive(true);
}

}  // namespace velbrook::hoistling
