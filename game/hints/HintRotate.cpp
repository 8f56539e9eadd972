/*
 * Punches hintTrans about z as a hint cue, always starting from the rotation stored in OnStart().
 */
#include "game/hints/HintRotate.h"

#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintRotate::Describe(TypeDescriber<HintRotate>& d) {
  d.Base<HintActionBase>()
      .Field("hintTrans", &HintRotate::hintTrans)
      .Field("rotationAmount", &HintRotate::rotationAmount)
      .Field("effectDuration", &HintRotate::effectDuration)
      .Field("loops", &HintRotate::loops);
}

void HintRotate::OnStart() {
  if (hintTrans) startRotation_ = hintTrans->localRotation();
}

void HintRotate::DoAction() {
  if (!Has(bool(hintTrans), "hintTrans")) return;
  // The running tween goes before tween_ is overwritten, as StopAction() can reach only the one
  // stored there.
  tween_.Kill(true);
  Transform& t = *hintTrans;
  // A local copy, so the completion callback restores the rotation without reaching into this
  // object.
  Quaternion rotation = startRotation_;
  tween_ = DOPunchRotation(t, {0, 0, rotationAmount}, effectDuration, 3, 0.6f)
               .SetDelay(0.3f)
               .SetLink(this)
               .OnComplete([&t, rotation] { t.SetLocalRotation(rotation); });
  if (loops > 0) tween_.SetLoops(loops, LoopType::Restart);
}

void HintRotate::StopAction() {
  tween_.Kill(true);
}

}  // namespace velbrook::hoistling
