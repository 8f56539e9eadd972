/*
 * Punches the scale of the cue's own transform and plays the circle animation, but only while the
 * linked object reports itself available.
 */
#include "game/hints/HintMovableCollider.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintMovableCollider::Describe(TypeDescriber<HintMovableCollider>& d) {
  d.Base<HintActionBase>()
      .Field("movableObject", &HintMovableCollider::movableObject)
      .Field("circleAnimator", &HintMovableCollider::circleAnimator);
}

void HintMovableCollider::OnStart() {
  startScale_ = transform().localScale();
}

void HintMovableCollider::DoAction() {
  // Checked at the moment of the cue, so an object that has become unavailable gets neither the
  // swell nor the circle.
  if (!Has(bool(movableObject), "movableObject") || !movableObject->IsAvailable()) return;
  Transform& t = transform();
  // A copy for the callback, which therefore reads no member of this cue when the tween completes.
  Vector3 scale = startScale_;
  DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 1, 3, 0.6f).SetLink(this).OnComplete([&t, scale] {
    t.SetLocalScale(scale);
  });
  if (circleAnimator) circleAnimator->Play("CircleEffect");
}

}  // namespace velbrook::hoistling
