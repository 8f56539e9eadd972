#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AudioSource;
class Rigidbody2D;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// A voice whose pitch follows how fast a body spins (degrees per second over `targetSpeed`).
class PitchRotation : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Rigidbody2D> body2D;
  float targetSpeed = 50;
  float maxPitch = 2;
  float minPitch = 0;

  void OnFixedStep() override;
  static void Describe(engine::TypeDescriber<PitchRotation>& d);
};

}  // namespace velbrook::hoistling
