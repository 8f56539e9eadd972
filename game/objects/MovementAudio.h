/*
 * Holds the slide sound's settings and the state it carries between physics steps; OnStart has to
 * run before the first fixed step, since it fills in the body, the squared threshold and the full
 * volume.
 */
#pragma once

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

// A sliding (skating) sound that plays while its body moves, higher the faster it goes.
class MovementAudio : public engine::Behaviour {
 public:
  bool slideSoundEnabled = true;
  engine::Ref<engine::AudioSource> slideSource;
  float slideMinVel = 0.5f;
  float pitchDivider = 200;
  float maxPitch = 1.2f;
  float minPitch = 0.9f;
  float slideMinVelSquared = 0;
  // The source's volume as found in OnStart, which each fade-in climbs back to.
  float slideMaxVolume = 0;
  // True from the start of a fade-in until the next fade-out begins.
  bool playFadeStarted = false;
  engine::Vector2 prevPos{0, 0};

  void SetActive();
  void SetInActive();
  void StopSlideSound();

  void OnStart() override;
  void OnFixedStep() override;
  static void Describe(engine::TypeDescriber<MovementAudio>& d);

 private:
  float SquaredSpeed(engine::Rigidbody2D& body);
  void StartSlideSound(float bodySquaredSpeed);
  engine::Tween FadeTo(float volume);

  engine::Ref<engine::Rigidbody2D> body_;
  engine::Tween fade_;
  // True while a fade-out is running, until it completes or a new fade-in replaces it.
  bool stopping_ = false;
};

}  // namespace velbrook::hoistling
