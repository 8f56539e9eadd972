/*
 * Flips a part left to right when a collider with the chosen tag enters, and flips it again when
 * the collider leaves. Both events go through Flip, which negates the x scale, so two passes
 * cancel out: 2 becomes -2, then 2 again.
 */
#include "game/workshop/FlipTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// The z scale is kept: a zero one would flatten the object's matrix and lose it for good.
void Mirror(Transform& t) {
  Vector3 s = t.localScale();
  t.SetLocalScale({-s.x, s.y, s.z});
}
}  // namespace

void FlipTrigger::Describe(TypeDescriber<FlipTrigger>& d) {
  d.Base<Behaviour>()
      .Field("triggerTag", &FlipTrigger::triggerTag)
      .Field("active", &FlipTrigger::active)
      .Method("Active", &FlipTrigger::Active);
}

void FlipTrigger::OnTriggerEnter(Collider2D& other) {
  if (active && other.gameObject().CompareTag(triggerTag)) Flip(other);
}

void FlipTrigger::OnTriggerExit(Collider2D& other) {
  if (active && other.gameObject().CompareTag(triggerTag)) Flip(other);
}

void FlipTrigger::Flip(Collider2D& collider) {
  Transform* parent = collider.transform().parent();
  if (!parent) return;
  Mirror(*parent);
  // The ball inherits its parent's negative x scale; negating its own as well makes the product
  // positive again, -1 times -1, so it does not appear mirrored.
  if (Transform* ball = parent->Find("Assembly_Joint_Ball")) Mirror(*ball);
}

}  // namespace velbrook::hoistling
