/*
 * Punches the scale of the cue's own transform after a short delay and starts the circle animation
 * at once, if there is one.
 */
#include "game/hints/HintHook.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintHook::Describe(TypeDescriber<HintHook>& d) {
  d.Base<HintActionBase>().Field("circleAnim", &HintHook::circleAnim);
}

void HintHook::OnStart() {
  // The resting scale is read once at the start, so the completion callback can restore it
  // exactly.
  startScale_ = transform().localScale();
}

void HintHook::DoAction() {
  Transform& t = transform();
  Vector3 scale = startScale_;
  DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 1, 3, 0.6f)
      .SetDelay(0.3f)
      .SetLink(this)
      .OnComplete([&t, scale] { t.SetLocalScale(scale); });
  if (circleAnim) circleAnim->Play("CircleEffect");
}

}  // namespace velbrook::hoistling
