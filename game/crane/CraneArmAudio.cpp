/*
 * Drives the volume of a looping sound from arm movement: moves raise a target, and the frame
 * update plays it and then lets it fall.
 */
#include "game/crane/CraneArmAudio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CraneArmAudio::Describe(TypeDescriber<CraneArmAudio>& d) {
  d.Base<Behaviour>()
      .Field("rotateAudioSource", &CraneArmAudio::rotateAudioSource)
      .Field("lerpDownSpeed", &CraneArmAudio::lerpDownSpeed)
      .Field("factor", &CraneArmAudio::factor)
      .Method("ArmMoved", &CraneArmAudio::ArmMoved);
}

// Several moves in one frame don't add up; the largest wins.
void CraneArmAudio::ArmMoved(float amount) {
  audioTargetVolume = std::max(audioTargetVolume, factor * amount);
}

void CraneArmAudio::OnStart() {
  if (!rotateAudioSource) return;
  // Starting mid-clip keeps the loop from sounding like the same start every time.
  if (rotateAudioSource->clip) rotateAudioSource->SetTime(rotateAudioSource->clip->length() / 2);
  rotateAudioSource->volume = 0;
  rotateAudioSource->Play();
}

void CraneArmAudio::OnUpdate() {
  if (rotateAudioSource) rotateAudioSource->volume = audioTargetVolume;
  // The volume is written before this decay, so a move is heard at full strength once. At 60
  // frames a second and lerpDownSpeed 1, a target of 0.6 drops to 0.01.
  audioTargetVolume *= Time::deltaTime() * lerpDownSpeed;
}

}  // namespace velbrook::hoistling
