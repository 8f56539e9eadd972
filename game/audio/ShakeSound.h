#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AudioSource;
class Rigidbody2D;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// A looping rattle that swells while its body moves and dies away while it rests.
class ShakeSound : public engine::Behaviour {
 public:
  static constexpr float kMovingSpeed = 0.1f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kStopSeconds = 0.5f;

  engine::Ref<engine::Rigidbody2D> body2D;
  engine::Ref<engine::AudioSource> shakeSource;

  void Play();
  void Stop();

  void OnFixedStep() override;
  static void Describe(engine::TypeDescriber<ShakeSound>& d);
};

}  // namespace velbrook::hoistling
