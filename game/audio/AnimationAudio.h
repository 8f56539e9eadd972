#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

class LocalizedSoundBase;
class SFXSoundList;

// Sounds for animation and scene events, played through the audio manager; silent while there
// is none.
class AnimationAudio : public engine::Behaviour {
 public:
  void PlaySound(SFXSoundList* sfxList);
  void PlaySpeak(LocalizedSoundBase* sound);
  static void Describe(engine::TypeDescriber<AnimationAudio>& d);
};

}  // namespace velbrook::hoistling
