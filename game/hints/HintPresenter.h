#pragma once

#include <memory>
#include <vector>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "game/input/SwitchControlsListeners.h"

namespace velbrook::engine {
class Button;
class PlayableDirector;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class HintButton;
class PlatformVideo;
class VideoPresenter;

// A video hint and the screen of the level it belongs to.
struct VideoHint {
  std::shared_ptr<PlatformVideo> Video;
  // 0 or less: any screen.
  int Screen = 0;

  static void Describe(engine::TypeDescriber<VideoHint>& d);
};

// The level's video hints: a few seconds in, the hint button is offered; pressing it plays the
// video with the game's time stopped, and closing it lets time run again.
class HintPresenter : public engine::Behaviour {
 public:
  static constexpr float kShowButtonDelay = 5;

  engine::Ref<VideoPresenter> videoPresenter;
  bool useManualActivation = false;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> OverlayButton;
  engine::Ref<engine::PlayableDirector> HintTimeline;
  std::vector<VideoHint> AvailableHints;
  // The main menu's hint button; until the menu exists, the level's own.
  engine::Ref<HintButton> hintButton;
  int _screenNumber = 1;

  bool IsShowing() const;
  // The first hint for the screen, or null (logged).
  const VideoHint* TryGetVideo(int fromScreenNumber);
  void PlayDelayedHintTimeline(float delay);
  void ResetTimescale();
  void ChangeScreen(int screenNumber);
  void ShowHintButton();
  void OpenHint();
  void CloseHint();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<HintPresenter>& d);

 private:
  engine::Routine ShowButtonLater();
  engine::Routine HintTimelineLater(float delay);
  void HideHintButton();
  void ListenToButtons();
  void RemoveButtonListeners();
  void SetCraneStopped(bool stopped);

  const VideoHint* offered_ = nullptr;
  engine::RoutineHandle showRoutine_;
  engine::RoutineHandle timelineRoutine_;
  int openToken_ = 0;
  int closeToken_ = 0;
  int overlayToken_ = 0;
  SwitchControlsListeners pad_;
};

}  // namespace velbrook::hoistling
