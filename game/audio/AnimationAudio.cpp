/*
 * Forwards sounds named by animation and scene events to the audio manager at neutral volume and
 * pitch, leaving null arguments for the manager to report. The manager is looked up on each call,
 * so none is held on to between events.
 */
#include "game/audio/AnimationAudio.h"

#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AnimationAudio::Describe(TypeDescriber<AnimationAudio>& d) {
  d.Base<Behaviour>()
      .Method("PlaySound", &AnimationAudio::PlaySound)
      .Method("PlaySpeak", &AnimationAudio::PlaySpeak);
}

void AnimationAudio::PlaySound(SFXSoundList* sfxList) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(sfxList, 1, 1);
}

void AnimationAudio::PlaySpeak(LocalizedSoundBase* sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySpeak(sound, 1, 1);
}

}  // namespace velbrook::hoistling
