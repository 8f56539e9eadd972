#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class AudioSource;
class VideoPlayer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Held down, the video hint runs fast with the fast-forward sound; let go, it runs at speed 1.
class FastForwardVideo : public Behaviour {
 public:
  Ref<VideoPlayer> videoPlayer;
  Ref<AudioSource> skipSource;
  float fastForwardSpeed = 5;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  // A hidden button gets no release, so its press ends here.
  void OnDisable() override;
  static void Describe(TypeDescriber<FastForwardVideo>& d);

 private:
  void SetFast(bool fast);
};

}  // namespace velbrook::hoistling
