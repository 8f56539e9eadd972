/*
 * Each update sets the collider at its parent's position plus 0.75 of the parent's local Y scale
 * along world Y, so a scale of 2 puts it 1.5 up; without a parent nothing moves.
 */
#include "game/objects/CraneMovableColliderFloating.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kHeightShare = 0.75f;
}

void CraneMovableColliderFloating::Describe(TypeDescriber<CraneMovableColliderFloating>& d) {
  d.Base<CraneMovableCollider>().Field("test", &CraneMovableColliderFloating::test);
}

void CraneMovableColliderFloating::OnUpdate() {
  Transform* parent = ParentTrans();
  if (!parent) return;
  transform().SetPosition(parent->position() +
                          Vector3(0, parent->localScale().y * kHeightShare, 0));
  transform().SetRotation(test ? parent->rotation() : Quaternion(1, 0, 0, 0));
}

}  // namespace velbrook::hoistling
