#include "game/audio/LocalizedSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LocalizedSound::Describe(TypeDescriber<LocalizedSound>& d) {
  d.Base<LocalizedSoundBase>()
      .Field("METHOD_TO_USE_FOR_SETUP", &LocalizedSound::METHOD_TO_USE_FOR_SETUP)
      .Field("Clip", &LocalizedSound::Clip)
      .Field("Clip_Switch", &LocalizedSound::Clip_Switch);
}

std::shared_ptr<AudioClip> LocalizedSound::GetSpeak() {
  _clip = Clip.LoadAsset();
  return _clip;
}

std::shared_ptr<AudioClip> LocalizedSound::GetReferenceSpeak() {
  return LoadReference(Clip);
}

}  // namespace velbrook::hoistling
