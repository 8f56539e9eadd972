/*
 * Sets a voice's pitch on each fixed step from the signed spin of a body.
 */
#include "game/audio/PitchRotation.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void PitchRotation::Describe(TypeDescriber<PitchRotation>& d) {
  d.Base<Behaviour>()
      .Field("audioSource", &PitchRotation::audioSource)
      .Field("body2D", &PitchRotation::body2D)
      .Field("targetSpeed", &PitchRotation::targetSpeed)
      .Field("maxPitch", &PitchRotation::maxPitch)
      .Field("minPitch", &PitchRotation::minPitch);
}

void PitchRotation::OnFixedStep() {
  // A targetSpeed of 0 would divide by zero below.
  if (!audioSource || !body2D || targetSpeed == 0) return;
  // At a targetSpeed of 50, a spin of 75 gives 1.5, while -100 gives -2 and ends at minPitch.
  float pitch = body2D->angularVelocity() / targetSpeed;
  // std::clamp needs a lower bound no greater than the upper one; if maxPitch is below minPitch,
  // minPitch serves as both.
  audioSource->pitch = std::clamp(pitch, minPitch, std::max(minPitch, maxPitch));
}

}  // namespace velbrook::hoistling
