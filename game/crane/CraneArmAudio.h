#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AudioSource;
}

namespace velbrook::hoistling {

// The hum of the arm's motor: a looping sound that is loud while the arm moves and dies away
// within a frame or two once it stops.
class CraneArmAudio : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> rotateAudioSource;
  float lerpDownSpeed = 1;
  float factor = 1;
  float audioTargetVolume = 0;

  // Raises the target volume to at least factor × amount.
  void ArmMoved(float amount);

  void OnStart() override;
  void OnUpdate() override;

  static void Describe(engine::TypeDescriber<CraneArmAudio>& d);
};

}  // namespace velbrook::hoistling
