#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "game/input/SwitchControlsListeners.h"

namespace velbrook::engine {
class AudioSource;
class VideoPlayer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Held down, the video hint runs fast with the fast-forward sound; let go, it runs at speed 1.
class FastForwardVideo : public engine::Behaviour {
 public:
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::AudioSource> skipSource;
  float fastForwardSpeed = 5;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  // The gamepad's right button works as a press held.
  void OnEnable() override;
  // A hidden button gets no release, so its press ends here.
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<FastForwardVideo>& d);

 private:
  void SetFast(bool fast);

  SwitchControlsListeners pad_;
};

}  // namespace velbrook::hoistling
