/*
 * Keeps two bar images and slides them out from their shown positions. Start-up records those
 * positions, hides the bars at once and then listens to the crane's static event, whose token is
 * handed back on destroy.
 */
#include "game/cutscenes/CutsceneBars.h"

#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Image.h"
#include "game/crane/CraneController.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CutsceneBars::Describe(TypeDescriber<CutsceneBars>& d) {
  d.Base<Behaviour>()
      .Field("topImage", &CutsceneBars::topImage)
      .Field("bottomImage", &CutsceneBars::bottomImage)
      .Method("Show", &CutsceneBars::Show)
      .Method("Hide", &CutsceneBars::Hide);
}

void CutsceneBars::OnStart() {
  // When this fails, nothing below runs and craneToken_ stays 0, so OnDestroy has no listener to
  // remove.
  if (!InitSingleton()) return;
  // Must be read before Hide moves the bars, or the hidden place would be recorded as the shown
  // one.
  if (Image* top = topImage.get()) topShowPos = top->transform().localPosition();
  if (Image* bottom = bottomImage.get()) bottomShowPos = bottom->transform().localPosition();
  Hide(true);
  // The crane's control-state changes move the registered bars, never instantly.
  Ref<CutsceneBars> self = this;
  craneToken_ = CraneController::cutsceneBarsShown().AddListener([self](bool show) {
    if (!self) return;
    if (show) {
      self->Show(false);
    } else {
      self->Hide(false);
    }
  });
}

void CutsceneBars::OnDestroy() {
  if (craneToken_) CraneController::cutsceneBarsShown().RemoveListener(craneToken_);
}

void CutsceneBars::Show(bool) {}

void CutsceneBars::Hide(bool instant) {
  // A top bar shown at y 300 goes to 420 and a bottom one at -300 to -420. Both targets start from
  // the shown position, so hiding twice moves nothing further.
  MoveBar(topImage.get(), topShowPos + Vector3(0, kHiddenOffset, 0), instant);
  MoveBar(bottomImage.get(), bottomShowPos - Vector3(0, kHiddenOffset, 0), instant);
}

void CutsceneBars::MoveBar(Image* bar, Vector3 target, bool instant) {
  if (!bar) return;
  Transform& t = bar->transform();
  // A slide still running would otherwise keep pulling the bar away from the new target.
  DOKill(t);
  if (instant) {
    t.SetLocalPosition(target);
    return;
  }
  DOLocalMove(t, target, kHideSeconds).SetEase(Ease::OutSine);
}

}  // namespace velbrook::hoistling
