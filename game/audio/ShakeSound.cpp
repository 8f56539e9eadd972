/*
 * Drives the volume of one voice by short fades: Play starts it silent, the fixed steps raise or
 * lower it with the body's speed, and Stop fades it out before halting it.
 */
#include "game/audio/ShakeSound.h"

#include <glm/glm.hpp>

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ShakeSound::Describe(TypeDescriber<ShakeSound>& d) {
  d.Base<Behaviour>()
      .Field("body2D", &ShakeSound::body2D)
      .Field("shakeSource", &ShakeSound::shakeSource)
      .Method("Play", &ShakeSound::Play)
      .Method("Stop", &ShakeSound::Stop);
}

void ShakeSound::Play() {
  SetEnabled(true);
  if (!shakeSource) return;
  shakeSource->volume = 0;
  shakeSource->Play();
}

// Disabled first, because a further OnFixedStep would kill the closing fade and its callback with
// it.
void ShakeSound::Stop() {
  SetEnabled(false);
  AudioSource* source = shakeSource.get();
  if (!source) return;
  DOKill(*source);
  // The callback runs half a second later, when the voice may be gone, so it holds a Ref and
  // checks it.
  Ref<AudioSource> voice = source;
  DOFade(*source, 0, kStopSeconds).SetTarget(source).OnComplete([voice] {
    if (voice) voice->Stop();
  });
}

void ShakeSound::OnFixedStep() {
  AudioSource* source = shakeSource.get();
  if (!source || !body2D) return;
  // Replaces the fade of the step before, so that only one at a time moves the volume.
  DOKill(*source);
  // A speed of exactly 0.1 still counts as rest.
  float volume = glm::length(body2D->velocity()) > kMovingSpeed ? 1 : 0;
  DOFade(*source, volume, kFadeSeconds).SetTarget(source);
}

}  // namespace velbrook::hoistling
