/*
 * Offers a video hint through a button and pauses the game around it. A delayed routine or an
 * outside call reaches `ShowHintButton`, which picks a hint for the current screen into
 * `offered_`, shows the button and connects the clicks and pad presses. `OpenHint` and `CloseHint`
 * switch the video, the crane stop and the time scale together. While `offered_` is null, no video
 * can be opened. Disabling ends the routines, the listeners and the pause.
 */
#include "game/hints/HintPresenter.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/crane/CraneController.h"
#include "game/hints/HintButton.h"
#include "game/hints/PlatformVideo.h"
#include "game/hints/VideoPresenter.h"
#include "game/levels/LevelLoader.h"
#include "game/objects/CharacterInfo.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void VideoHint::Describe(TypeDescriber<VideoHint>& d) {
  d.Field("Video", &VideoHint::Video).Field("Screen", &VideoHint::Screen);
}

void HintPresenter::Describe(TypeDescriber<HintPresenter>& d) {
  d.Base<Behaviour>()
      .Field("VideoPresenter", &HintPresenter::videoPresenter)
      .Field("useManualActivation", &HintPresenter::useManualActivation)
      .Field("CloseButton", &HintPresenter::CloseButton)
      .Field("OverlayButton", &HintPresenter::OverlayButton)
      .Field("HintTimeline", &HintPresenter::HintTimeline)
      .Field("AvailableHints", &HintPresenter::AvailableHints)
      .Field("hintButton", &HintPresenter::hintButton)
      .Field("_screenNumber", &HintPresenter::_screenNumber)
      .Method("PlayDelayedHintTimeline", &HintPresenter::PlayDelayedHintTimeline)
      .Method("ResetTimescale", &HintPresenter::ResetTimescale)
      .Method("ChangeScreen", &HintPresenter::ChangeScreen)
      .Method("ShowHintButton", &HintPresenter::ShowHintButton)
      .Method("OpenHint", &HintPresenter::OpenHint)
      .Method("CloseHint", &HintPresenter::CloseHint);
}

// The button is the main menu's, in another scene; the level's presenter finds it.
void HintPresenter::OnStart() {
  if (!hintButton) hintButton = GameObject::FindObjectOfType<HintButton>(true);
  // Claims the button. `HideHintButton` compares this reference later to see whether another
  // presenter has claimed the button since.
  if (hintButton) hintButton->HintPresenter = this;
}

void HintPresenter::OnEnable() {
  // With manual activation no timer runs, and the button appears only when `ShowHintButton` is
  // called.
  if (!useManualActivation) showRoutine_ = StartRoutine(ShowButtonLater());
}

void HintPresenter::OnDisable() {
  StopRoutine(showRoutine_);
  StopRoutine(timelineRoutine_);
  HideHintButton();
  // Closing here as well keeps the time scale from staying at 0 when the presenter is disabled
  // during a video.
  CloseHint();
}

Routine HintPresenter::ShowButtonLater() {
  co_await wait::Seconds(kShowButtonDelay);
  ShowHintButton();
}

bool HintPresenter::IsShowing() const {
  return videoPresenter && videoPresenter->IsShowing();
}

const VideoHint* HintPresenter::TryGetVideo(int fromScreenNumber) {
  for (const VideoHint& hint : AvailableHints) {
    // The first match wins, so order matters: with screens 2 and 0 in the list, screen 2 gets the
    // first hint and screen 3 the second. Listed the other way round, the hint for any screen
    // would win for both.
    if (hint.Screen <= 0 || hint.Screen == fromScreenNumber) return &hint;
  }
  Log::Error("Found no PlatformVideo for screen number " + std::to_string(fromScreenNumber));
  return nullptr;
}

void HintPresenter::ShowHintButton() {
  // Points into `AvailableHints`, so that vector must not be resized or reordered while a hint is
  // offered.
  offered_ = TryGetVideo(_screenNumber);
  if (!offered_ || !hintButton) return;
  if (!offered_->Video) {
    Log::Error(gameObject().name() + ": the video hint for screen " +
               std::to_string(offered_->Screen) + " has no Video, so no hint is offered");
    offered_ = nullptr;
    return;
  }
  hintButton->Show();
  ListenToButtons();
}

void HintPresenter::ListenToButtons() {
  // Drops the earlier listeners first, so showing the button twice does not make one click call
  // `OpenHint` twice, which would open the video and close it again.
  RemoveButtonListeners();
  // The callbacks hold a `Ref` and test it on each call, since the button can belong to another
  // scene than this presenter.
  Ref<HintPresenter> self = this;
  auto close = [self] {
    if (self) self->CloseHint();
  };
  if (Button* open = hintButton ? hintButton->button.get() : nullptr) {
    openToken_ = open->onClick.AddListener([self] {
      if (self) self->OpenHint();
    });
  }
  if (CloseButton) closeToken_ = CloseButton->onClick.AddListener(close);
  if (OverlayButton) overlayToken_ = OverlayButton->onClick.AddListener(close);
  auto open = [self] {
    if (self) self->OpenHint();
  };
  // These two also close a video that is showing, because `OpenHint` toggles; the two below only
  // close.
  pad_.Add(&SwitchControls::Y_pressed, open);
  pad_.Add(&SwitchControls::LEFT_pressed, open);
  pad_.Add(&SwitchControls::B_pressed, close);
  pad_.Add(&SwitchControls::DOWN_pressed, close);
}

void HintPresenter::RemoveButtonListeners() {
  if (Button* open = hintButton ? hintButton->button.get() : nullptr)
    open->onClick.RemoveListener(openToken_);
  if (CloseButton) CloseButton->onClick.RemoveListener(closeToken_);
  if (OverlayButton) OverlayButton->onClick.RemoveListener(overlayToken_);
  // Cleared so that a second removal does not reuse old tokens.
  openToken_ = closeToken_ = overlayToken_ = 0;
  pad_.Clear();
}

void HintPresenter::HideHintButton() {
  RemoveButtonListeners();
  offered_ = nullptr;
  // A level on its way out leaves the button to the level that took it over.
  if (hintButton && hintButton->HintPresenter.get() == this) hintButton->Hide();
}

void HintPresenter::OpenHint() {
  // The same button opens and closes, so this check comes before the one on `offered_`: a showing
  // video can be closed even when no hint is offered any more.
  if (IsShowing()) {
    CloseHint();
    return;
  }
  if (!offered_ || !videoPresenter) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSpeaks();
  videoPresenter->hintPresenter = this;
  videoPresenter->PlayVideo(offered_->Video.get());
  SetCraneStopped(true);
  Time::SetTimeScale(0);
}

// Does not ask whether a video is showing, so each call releases the crane and sets the time scale
// to 1, whatever it was before.
void HintPresenter::CloseHint() {
  if (videoPresenter) videoPresenter->StopVideo();
  SetCraneStopped(false);
  Time::SetTimeScale(1);
}

void HintPresenter::SetCraneStopped(bool stopped) {
  LevelLoader* loader = LevelLoader::Instance();
  Scene* scene = gameObject().scene();
  CharacterInfo* crane = loader && scene ? loader->sceneCharacters.GetSceneCrane(*scene) : nullptr;
  CraneController* controller =
      crane ? crane->gameObject().GetComponent<CraneController>() : nullptr;
  // Without a loader, scene, crane or controller there is nothing to stop, and the video still
  // plays.
  if (controller) controller->SetStopMove(stopped);
}

void HintPresenter::ChangeScreen(int screenNumber) {
  _screenNumber = screenNumber;
  // With no hint on offer only the number is kept, for the next `ShowHintButton`. A hint for any
  // screen stays as it is.
  if (!offered_ || offered_->Screen <= 0) return;
  // A single hint for screen 2 is withdrawn on a change to screen 3, as no other could replace it.
  if (screenNumber != offered_->Screen && AvailableHints.size() == 1) {
    HideHintButton();
    return;
  }
  offered_ = TryGetVideo(screenNumber);
}

void HintPresenter::PlayDelayedHintTimeline(float delay) {
  // A repeated call replaces the pending one, so the timeline is started once, after the newest
  // delay.
  StopRoutine(timelineRoutine_);
  timelineRoutine_ = StartRoutine(HintTimelineLater(delay));
}

Routine HintPresenter::HintTimelineLater(float delay) {
  if (delay > 0) co_await wait::Seconds(delay);
  if (hintButton) {
    Transform& t = hintButton->transform();
    // The jump's target is the button's own position, so it hops in place: five loops of 0.3
    // seconds, 1.5 in all.
    DOLocalJump(t, t.localPosition(), 10, 1, 0.3f).SetEase(Ease::InOutSine).SetLoops(5);
  }
  if (HintTimeline) HintTimeline->Play();
}

void HintPresenter::ResetTimescale() {
  Time::SetTimeScale(1);
}

}  // namespace velbrook::hoistling
