#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/files/Asset.h"
#include "game/audio/WeightedRandomAudio.h"

namespace velbrook::hoistling {

// One effect: weighted clips, played at a random volume and pitch within the ranges. The
// selection lives in the asset, so every user of the list shares one no-repeat memory.
class SFXSoundList : public engine::DataAsset {
 public:
  float maxVolume = 1;
  float minVolume = 1;
  float maxPitch = 1;
  float minPitch = 1;
  bool dontRepeat = false;
  std::vector<AudioClipEntry> sfxClips;
  // Built from sfxClips on first use.
  std::optional<WeightedRandomAudioClips> weighted_SFX;

  // Nothing when there are no clips.
  std::shared_ptr<engine::AudioClip> GetSFX();
  float GetVolume() const;
  float GetPitch() const;
  // After sfxClips changed: the selection is built again on the next use.
  void OnValidate();

  static void Describe(engine::TypeDescriber<SFXSoundList>& d);
};

}  // namespace velbrook::hoistling
