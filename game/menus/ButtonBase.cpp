/*
 * Drives a button's show and hide as scale tweens on one graphic, and ties the control and the
 * active flag to their ends. Showing enables the control when the growth completes; hiding
 * disables it at once and deactivates the object when the shrink completes. Both kill the
 * graphic's running tween first, so a show and a hide never scale it together.
 */
#include "game/menus/ButtonBase.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ButtonBase::Describe(TypeDescriber<ButtonBase>& d) {
  d.Base<Behaviour>()
      .Field("gfxTrans", &ButtonBase::gfxTrans)
      .Field("button", &ButtonBase::button)
      .Method("ShowButton", &ButtonBase::ShowButton)
      .Method("HideButton", &ButtonBase::HideButton);
}

void ButtonBase::OnCreate() {
  TakeInitialScale();
}

void ButtonBase::TakeInitialScale() {
  // A later capture could read a scale that a tween has already changed, so the first one stands.
  if (initialScaleTaken_) return;
  initialScaleTaken_ = true;
  initialScale = Graphic().localScale();
}

Transform& ButtonBase::Graphic() {
  return gfxTrans ? *gfxTrans : transform();
}

void ButtonBase::SetControlEnabled(bool enabled) {
  if (Button* b = button.get()) b->SetInteractable(enabled);
}

void ButtonBase::ShowButton() {
  // Taken before the first showing zeroes it: a button that starts hidden is created only then.
  TakeInitialScale();
  Transform& graphic = Graphic();
  DOKill(graphic);
  // An object still active keeps its current scale, so a show that interrupts a hide grows on from
  // there.
  if (!gameObject().activeSelf()) {
    graphic.SetLocalScale({0, 0, 0});
    gameObject().SetActive(true);
  }
  Ref<ButtonBase> self = this;
  DOScale(graphic, initialScale, kShowSeconds).SetEase(Ease::OutBack).OnComplete([self] {
    if (ButtonBase* b = self.get()) b->SetControlEnabled(true);
  });
}

void ButtonBase::HideButton() {
  if (!gameObject().activeInHierarchy()) return;
  SetControlEnabled(false);
  Transform& graphic = Graphic();
  DOKill(graphic);
  Ref<ButtonBase> self = this;
  DOScale(graphic, 0, kHideSeconds).SetEase(Ease::InExpo).OnComplete([self] {
    if (ButtonBase* b = self.get()) b->gameObject().SetActive(false);
  });
}

}  // namespace velbrook::hoistling
