/*
 * Passes grab and release calls from the crane's rope tool on to the CraneMovableObject on the
 * parent, switching its own layer and enabled state along with them.
 */
#include "game/objects/CraneMovableCollider.h"

#include "engine/core/files/Project.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CraneMovableCollider::Describe(TypeDescriber<CraneMovableCollider>& d) {
  d.Base<Behaviour>();
}

Transform* CraneMovableCollider::ParentTrans() {
  return transform().parent();
}

CraneMovableObject* CraneMovableCollider::MovableObject() {
  // Looked up on first use and then kept. A failed lookup is not remembered, so the next call
  // tries again.
  if (!_movableObject) {
    Transform* parent = ParentTrans();
    if (parent) _movableObject = parent->GetComponent<CraneMovableObject>();
  }
  return _movableObject.get();
}

void CraneMovableCollider::CraneGrabbed(CraneRopeTool& tool) {
  isGrapped = true;
  gameObject().SetLayer(LayerMask::NameToLayer("Default"));
  if (CraneMovableObject* movable = MovableObject()) movable->OnGrabbed(tool);
  SetEnabled(false);
}

void CraneMovableCollider::CraneReleased(CraneRopeTool& tool) {
  gameObject().SetLayer(LayerMask::NameToLayer("craneobjects"));
  SetEnabled(true);
  isReleased = true;
  // Told last, so the movable object finds the collider back on its layer and enabled.
  if (CraneMovableObject* movable = MovableObject()) movable->OnReleased(tool);
}

// Without a parent, or without a movable object on it, there is nothing to grab and the answer is
// false.
bool CraneMovableCollider::IsAvailableForGrab() {
  CraneMovableObject* movable = MovableObject();
  return movable && movable->IsAvailable();
}

}  // namespace velbrook::hoistling
