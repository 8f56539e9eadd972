/*
 * Filters contacts by enabled state, elapsed time and impact speed, and passes those that remain
 * to the audio manager as effects.
 */
#include "game/audio/CollisionSFX.h"

#include <glm/glm.hpp>

#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Contact2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CollisionSFX::Describe(TypeDescriber<CollisionSFX>& d) {
  d.Base<Behaviour>()
      .Field("sfxListToPlay", &CollisionSFX::sfxListToPlay)
      .Field("delayBetweenSFX", &CollisionSFX::delayBetweenSFX)
      .Field("reqForce", &CollisionSFX::reqForce)
      .Field("initialDelay", &CollisionSFX::initialDelay);
}

// Dates the last sound into the future to keep the start quiet: starting at 10 with an
// initialDelay of 1 and a delayBetweenSFX of 0.5, contacts up to and including 11.5 are silent.
void CollisionSFX::OnStart() {
  lastSoundTime_ = Time::time() + initialDelay;
}

void CollisionSFX::OnContactEnter(const Contact2D& contact) {
  if (!enabled()) return;
  float now = Time::time();
  if (now - lastSoundTime_ <= delayBetweenSFX) return;
  if (glm::length(contact.relativeVelocity) < reqForce) return;
  AudioManager* audio = AudioManager::Instance();
  if (!audio || !sfxListToPlay) return;
  audio->PlaySFX(sfxListToPlay.get(), 1, 1);
  // Hits that were too soft return earlier, so they don't prolong the pause.
  lastSoundTime_ = now;
}

}  // namespace velbrook::hoistling
