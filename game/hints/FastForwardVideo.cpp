/*
 * Switches a video and its sound between fast and normal. Pointer, gamepad and disabling all end
 * in SetFast, which keeps no count of what is held, so the latest event decides.
 */
#include "game/hints/FastForwardVideo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/video/VideoPlayer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void FastForwardVideo::Describe(TypeDescriber<FastForwardVideo>& d) {
  d.Base<Behaviour>()
      .Field("videoPlayer", &FastForwardVideo::videoPlayer)
      .Field("skipSource", &FastForwardVideo::skipSource)
      .Field("fastForwardSpeed", &FastForwardVideo::fastForwardSpeed);
}

void FastForwardVideo::OnPointerDown(const PointerEvent&) {
  SetFast(true);
}

void FastForwardVideo::OnPointerUp(const PointerEvent&) {
  SetFast(false);
}

void FastForwardVideo::OnEnable() {
  Ref<FastForwardVideo> self = this;
  // The callbacks test their Ref first, so a call after this component is gone does nothing.
  pad_.Add(&SwitchControls::RIGHT_pressed, [self] {
    if (self) self->SetFast(true);
  });
  pad_.Add(&SwitchControls::RIGHT_released, [self] {
    if (self) self->SetFast(false);
  });
}

void FastForwardVideo::OnDisable() {
  // Pairs with OnEnable; otherwise each new enabling would add another two listeners.
  pad_.Clear();
  SetFast(false);
}

void FastForwardVideo::SetFast(bool fast) {
  // Video and sound are handled apart, so either may be unset.
  if (VideoPlayer* player = videoPlayer.get()) player->playbackSpeed = fast ? fastForwardSpeed : 1;
  AudioSource* source = skipSource.get();
  if (!source) return;
  if (fast) {
    source->Play();
    return;
  }
  source->Stop();
}

}  // namespace velbrook::hoistling
