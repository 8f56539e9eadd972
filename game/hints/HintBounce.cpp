/*
 * Punches the target's scale and settles it on the scale read in OnStart.
 */
#include "game/hints/HintBounce.h"

#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintBounce::Describe(TypeDescriber<HintBounce>& d) {
  d.Base<HintActionBase>()
      .Field("hintTrans", &HintBounce::hintTrans)
      .Field("bounceAmount", &HintBounce::bounceAmount)
      .Field("bounceDuration", &HintBounce::bounceDuration);
}

void HintBounce::OnStart() {
  if (hintTrans) startScale_ = hintTrans->localScale();
}

// The punch is a share of the starting scale: at scale 2 and bounceAmount 0.2 it is 0.4.
void HintBounce::DoAction() {
  if (!Has(bool(hintTrans), "hintTrans")) return;
  // Finishes a running bounce, so the new one does not start from mid-swell.
  tween_.Kill(true);
  // Callbacks that capture only this fit in the tween without an allocation.
  tween_ = DOPunchScale(*hintTrans, startScale_ * bounceAmount, bounceDuration, 3, 0.6f)
               .SetDelay(0.3f)
               .SetLink(this)
               .OnComplete([this] {
                 // Sets the exact starting scale, so repeated bounces cannot drift.
                 if (hintTrans) hintTrans->SetLocalScale(startScale_);
               });
}

void HintBounce::StopAction() {
  tween_.Kill(true);
}

}  // namespace velbrook::hoistling
