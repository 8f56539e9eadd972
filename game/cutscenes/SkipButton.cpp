/*
 * Turns presses on the button into calls on the current scene manager. A press speeds the
 * cutscenes up at once; the release then decides, by how long it lasted, between skipping to the
 * end and returning to normal speed. The manager calls back to start and stop the sound.
 */
#include "game/cutscenes/SkipButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "game/cutscenes/TimelineSceneManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SkipButton::Describe(TypeDescriber<SkipButton>& d) {
  d.Base<ButtonBase>()
      .Field("skipSource", &SkipButton::skipSource)
      .Field("currentTSM", &SkipButton::currentTSM)
      .Method("OnSkipPressed", &SkipButton::OnSkipPressed)
      .Method("OnSkipReleased", &SkipButton::OnSkipReleased)
      .Method("StartSound", &SkipButton::StartSound)
      .Method("StopSound", &SkipButton::StopSound);
}

void SkipButton::Setup(TimelineSceneManager* tSM) {
  currentTSM = tSM;
}

// A hidden button gets no release, so its press ends here.
void SkipButton::OnDisable() {
  held_ = false;
}

void SkipButton::OnPointerDown(const PointerEvent&) {
  OnSkipPressed();
}

void SkipButton::OnPointerUp(const PointerEvent&) {
  OnSkipReleased();
}

void SkipButton::OnSkipPressed() {
  held_ = true;
  // Unscaled time keeps the tap limit in real seconds, whatever the game's time scale.
  pressedAt_ = Time::unscaledTime();
  if (TimelineSceneManager* manager = currentTSM.get()) manager->SpeedUpTimelines();
}

void SkipButton::OnSkipReleased() {
  // Drops a release whose press was already ended by OnDisable.
  if (!held_) return;
  held_ = false;
  TimelineSceneManager* manager = currentTSM.get();
  if (!manager) return;
  // Released after 0.2 s, the press leaves the cutscenes running fast to their end; after 0.5 s it
  // slows them down.
  if (Time::unscaledTime() - pressedAt_ < kTapSeconds) {
    manager->SkipToEnd();
    return;
  }
  manager->SlowDownTimelines();
}

void SkipButton::StartSound() {
  if (AudioSource* source = skipSource.get()) source->Play();
}

void SkipButton::StopSound() {
  if (AudioSource* source = skipSource.get()) source->Stop();
}

}  // namespace velbrook::hoistling
