#pragma once

#include "engine/core/object/Ref.h"
#include "game/menus/ButtonBase.h"

namespace velbrook::engine {
class AudioSource;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class TimelineSceneManager;

// The fast-forward button shown while a cutscene plays: held down, every cutscene of its manager
// runs fast and the fast-forward sound loops. A quick tap skips the cutscenes to their end.
class SkipButton : public ButtonBase {
 public:
  // A press released sooner than this is a tap.
  static constexpr float kTapSeconds = 0.3f;

  engine::Ref<engine::AudioSource> skipSource;
  engine::Ref<TimelineSceneManager> currentTSM;

  void Setup(TimelineSceneManager* tSM);
  void OnSkipPressed();
  void OnSkipReleased();
  void StartSound();
  void StopSound();
  // A finger or the mouse is down on the button.
  bool held() const { return held_; }

  void OnDisable() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  static void Describe(engine::TypeDescriber<SkipButton>& d);

 private:
  bool held_ = false;
  float pressedAt_ = 0;
};

}  // namespace velbrook::hoistling
