/*
 * Pops the hint button in, hides it and passes other calls on to the presenter. Show and Hide both
 * record the full scale before they alter it, and end a running tween so that two never fight over
 * the scale.
 */
#include "game/hints/HintButton.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "game/hints/HintPresenter.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintButton::Describe(TypeDescriber<HintButton>& d) {
  d.Base<Behaviour>()
      .Field("HintPresenter", &HintButton::HintPresenter)
      .Field("button", &HintButton::button)
      .Method("Show", &HintButton::Show)
      .Method("Hide", &HintButton::Hide)
      .Method("ResetTimescale", &HintButton::ResetTimescale)
      .Method("ChangeScreen", &HintButton::ChangeScreen);
}

void HintButton::TakeShownScale() {
  if (scaleTaken_) return;
  shownScale_ = transform().localScale();
  scaleTaken_ = true;
}

void HintButton::Show() {
  TakeShownScale();
  DOKill(transform());
  // Only a hidden button starts from zero; one already on scales from its present size.
  if (!gameObject().activeSelf()) {
    transform().SetLocalScale({0, 0, 0});
    gameObject().SetActive(true);
  }
  // SetUpdate(true) runs the tween on unscaled time, so it plays while the game is paused.
  DOScale(transform(), shownScale_, kShowSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void HintButton::Hide() {
  TakeShownScale();
  DOKill(transform());
  // A killed tween can leave the scale part-way, so it is put back.
  transform().SetLocalScale(shownScale_);
  gameObject().SetActive(false);
}

void HintButton::ResetTimescale() {
  if (HintPresenter && HintPresenter->IsShowing()) HintPresenter->CloseHint();
}

void HintButton::ChangeScreen(int screenNumber) {
  if (HintPresenter) HintPresenter->ChangeScreen(screenNumber);
}

}  // namespace velbrook::hoistling
