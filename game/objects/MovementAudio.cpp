/*
 * Plays a looping-style slide sound whose volume fades in when the body starts moving and out when
 * it stops, with a pitch that follows the speed. Each fixed step compares the squared speed with a
 * threshold and calls StartSlideSound or StopSlideSound. Both are called again on every step, so
 * playFadeStarted and stopping_ make sure that a fade begins once per change and not once per
 * step.
 */
#include "game/objects/MovementAudio.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kFadeSeconds = 0.1f;
// Squared speed at which the pitch reaches its top.
constexpr float kTopPitchSquaredSpeed = 200;
}  // namespace

void MovementAudio::Describe(TypeDescriber<MovementAudio>& d) {
  d.Base<Behaviour>()
      .Field("slideSoundEnabled", &MovementAudio::slideSoundEnabled)
      .Field("slideSource", &MovementAudio::slideSource)
      .Field("slideMinVel", &MovementAudio::slideMinVel)
      .Field("pitchDivider", &MovementAudio::pitchDivider)
      .Field("maxPitch", &MovementAudio::maxPitch)
      .Field("minPitch", &MovementAudio::minPitch)
      .Method("SetActive", &MovementAudio::SetActive)
      .Method("SetInActive", &MovementAudio::SetInActive);
}

void MovementAudio::OnStart() {
  body_ = GetComponent<Rigidbody2D>();
  // Squared once here so that each step can compare squared speeds without a square root. A later
  // change to slideMinVel has no effect until this runs again.
  slideMinVelSquared = slideMinVel * slideMinVel;
  if (slideSource) slideMaxVolume = slideSource->volume;
  prevPos = Vector2(transform().position());
}

void MovementAudio::SetActive() {
  slideSoundEnabled = true;
  SetEnabled(true);
}

void MovementAudio::SetInActive() {
  slideSoundEnabled = false;
  SetEnabled(false);
  // Asks for the fade-out directly and does not rely on another fixed step coming after the
  // component is disabled.
  StopSlideSound();
}

// A kinematic body is moved by hand: its speed is what it moved since the last step.
float MovementAudio::SquaredSpeed(Rigidbody2D& body) {
  if (!body.isKinematic()) return glm::dot(body.velocity(), body.velocity());
  Vector2 now(transform().position());
  // A move of 0.1 units in a step of 0.02 s is a speed of 5, returned as 25, well above the
  // default threshold of 0.25.
  Vector2 v = (now - prevPos) / Time::fixedDeltaTime();
  prevPos = now;
  return glm::dot(v, v);
}

void MovementAudio::OnFixedStep() {
  if (!slideSource || !body_) return;
  bool moving =
      slideSoundEnabled && body_->simulated() && SquaredSpeed(*body_) > slideMinVelSquared;
  if (moving)
    StartSlideSound(glm::dot(body_->velocity(), body_->velocity()));
  else
    StopSlideSound();
}

Tween MovementAudio::FadeTo(float volume) {
  // The getter and setter capture the source and not this component, and test it on each call, so
  // a source that is gone does no harm to the fade.
  Ref<AudioSource> source = slideSource;
  return Tweens::To([source] { return source ? source->volume : 0.0f; },
                    [source](float v) {
                      if (source) source->volume = v;
                    },
                    volume, kFadeSeconds)
      .SetTarget(source.get());
}

void MovementAudio::StartSlideSound(float bodySquaredSpeed) {
  if (!slideSource->isPlaying()) {
    // A fresh start begins silent for the fade-in. A source still fading out skips this and rises
    // again from its current volume.
    slideSource->volume = 0;
    slideSource->Play();
  }
  // With the default pitches, a squared speed of 100 gives a rise of 0.5 and a pitch of 1.05; from
  // 200 upwards the pitch stays at 1.2.
  float rise = std::min(bodySquaredSpeed / kTopPitchSquaredSpeed, 1.0f);
  slideSource->pitch = minPitch + (maxPitch - minPitch) * rise;
  if (playFadeStarted) return;
  playFadeStarted = true;
  // A fade-out still running would pull the volume down against the new fade and stop the source
  // at its end. With it gone, stopping_ has to be cleared by hand, or the next stop would be
  // skipped.
  fade_.Kill();
  stopping_ = false;
  fade_ = FadeTo(slideMaxVolume);
}

void MovementAudio::StopSlideSound() {
  // Every still step asks again; a fade-out begun anew each time would never end.
  if (!slideSource || !slideSource->isPlaying() || stopping_) return;
  fade_.Kill();
  playFadeStarted = false;
  stopping_ = true;
  Ref<AudioSource> source = slideSource;
  fade_ = FadeTo(0).OnComplete([this, source] {
    stopping_ = false;
    if (source) source->Stop();
  });
}

}  // namespace velbrook::hoistling
