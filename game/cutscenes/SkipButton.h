#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class AudioSource;
class Button;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

class TimelineSceneManager;

// The fast-forward button shown while a cutscene plays: held down, every cutscene of its manager
// runs fast and the fast-forward sound loops. It pops in and out like the menu buttons.
class SkipButton : public Behaviour {
 public:
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kHideSeconds = 0.2f;

  Ref<AudioSource> skipSource;
  Ref<TimelineSceneManager> currentTSM;
  Ref<Transform> gfxTrans;
  Ref<Button> button;
  Vector3 initialScale{1, 1, 1};

  void Setup(TimelineSceneManager* tSM);
  void ShowButton();
  void HideButton();
  void OnSkipPressed();
  void OnSkipReleased();
  void StartSound();
  void StopSound();

  void OnCreate() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  static void Describe(TypeDescriber<SkipButton>& d);

 private:
  Transform& Graphic();
  void SetControlEnabled(bool enabled);
  void TakeInitialScale();

  bool initialScaleTaken_ = false;
};

}  // namespace velbrook::hoistling
