/*
 * Scales the skip button in and out and passes presses on to a TimelineSceneManager. The manager
 * hands itself over through Setup; a press or release then calls the manager, which calls back to
 * start or stop the sound. Showing and hiding animate the same scale, so each ends the running
 * tween before starting its own.
 */
#include "game/cutscenes/SkipButton.h"

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "game/cutscenes/TimelineSceneManager.h"

namespace velbrook::hoistling {

VELBROOK_REGISTER(SkipButton)

void SkipButton::Describe(TypeDescriber<SkipButton>& d) {
  d.Base<Behaviour>()
      .Field("skipSource", &SkipButton::skipSource)
      .Field("currentTSM", &SkipButton::currentTSM)
      .Field("gfxTrans", &SkipButton::gfxTrans)
      .Field("button", &SkipButton::button)
      .Method("ShowButton", &SkipButton::ShowButton)
      .Method("HideButton", &SkipButton::HideButton)
      .Method("OnSkipPressed", &SkipButton::OnSkipPressed)
      .Method("OnSkipReleased", &SkipButton::OnSkipReleased)
      .Method("StartSound", &SkipButton::StartSound)
      .Method("StopSound", &SkipButton::StopSound);
}

void SkipButton::OnCreate() {
  TakeInitialScale();
}

void SkipButton::TakeInitialScale() {
  // Only the first reading counts: OnCreate and ShowButton both come here, and a later reading
  // could catch the graphic at zero or halfway through a tween.
  if (initialScaleTaken_) return;
  initialScaleTaken_ = true;
  initialScale = Graphic().localScale();
}

Transform& SkipButton::Graphic() {
  return gfxTrans ? *gfxTrans : transform();
}

void SkipButton::SetControlEnabled(bool enabled) {
  if (Button* b = button.get()) b->SetInteractable(enabled);
}

void SkipButton::Setup(TimelineSceneManager* tSM) {
  currentTSM = tSM;
}

void SkipButton::ShowButton() {
  // Taken before the first showing zeroes it: a button that starts hidden is created only then.
  TakeInitialScale();
  Transform& graphic = Graphic();
  // A hide still running would go on shrinking the graphic and switch the object off at its end.
  DOKill(graphic);
  // Only an inactive button starts from zero; one caught halfway through hiding grows back from
  // the scale it has.
  if (!gameObject().activeSelf()) {
    graphic.SetLocalScale({0, 0, 0});
    gameObject().SetActive(true);
  }
  // The tween can outlast the button, so its callback holds a Ref and checks it.
  Ref<SkipButton> self = this;
  DOScale(graphic, initialScale, kShowSeconds).SetEase(Ease::OutBack).OnComplete([self] {
    if (SkipButton* b = self.get()) b->SetControlEnabled(true);
  });
}

void SkipButton::HideButton() {
  if (!gameObject().activeInHierarchy()) return;
  // Control goes off before the shrinking starts and comes back only when a later show has
  // finished.
  SetControlEnabled(false);
  Transform& graphic = Graphic();
  // A show still running would enable the control again when it completes.
  DOKill(graphic);
  Ref<SkipButton> self = this;
  DOScale(graphic, 0, kHideSeconds).SetEase(Ease::InExpo).OnComplete([self] {
    if (SkipButton* b = self.get()) b->gameObject().SetActive(false);
  });
}

void SkipButton::OnPointerDown(const PointerEvent&) {
  OnSkipPressed();
}

void SkipButton::OnPointerUp(const PointerEvent&) {
  OnSkipReleased();
}

void SkipButton::OnSkipPressed() {
  if (TimelineSceneManager* manager = currentTSM.get()) manager->SpeedUpTimelines();
}

void SkipButton::OnSkipReleased() {
  if (TimelineSceneManager* manager = currentTSM.get()) manager->SlowDownTimelines();
}

void SkipButton::StartSound() {
  if (AudioSource* source = skipSource.get()) source->Play();
}

void SkipButton::StopSound() {
  if (AudioSource* source = skipSource.get()) source->Stop();
}

}  // namespace velbrook::hoistling
