/*
 * Supplies the three random parts of an effect, clip, volume and pitch, each drawn by a separate
 * call; only the clip choice keeps state between calls.
 */
#include "game/audio/SFXSoundList.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SFXSoundList::Describe(TypeDescriber<SFXSoundList>& d) {
  d.Base<DataAsset>()
      .Field("maxVolume", &SFXSoundList::maxVolume)
      .Field("minVolume", &SFXSoundList::minVolume)
      .Field("maxPitch", &SFXSoundList::maxPitch)
      .Field("minPitch", &SFXSoundList::minPitch)
      .Field("dontRepeat", &SFXSoundList::dontRepeat)
      .Field("sfxClips", &SFXSoundList::sfxClips);
}

std::shared_ptr<AudioClip> SFXSoundList::GetSFX() {
  if (sfxClips.empty()) return nullptr;
  // Built once and then kept, as a new selection on every call would forget which clip came last.
  if (!weighted_SFX) {
    weighted_SFX.emplace();
    weighted_SFX->AddEntries(sfxClips);
  }
  return dontRepeat ? weighted_SFX->GetRandomWithoutRepeat() : weighted_SFX->GetRandom();
}

// Drawn anew on each call, so two calls for the same sound can differ; equal bounds give a fixed
// value.
float SFXSoundList::GetVolume() const {
  return Random::Range(minVolume, maxVolume);
}

float SFXSoundList::GetPitch() const {
  return Random::Range(minPitch, maxPitch);
}

// Without the reset GetSFX would go on drawing from the old clips. The no-repeat memory goes with
// it.
void SFXSoundList::OnValidate() {
  weighted_SFX.reset();
}

}  // namespace velbrook::hoistling
