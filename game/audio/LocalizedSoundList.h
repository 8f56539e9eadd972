#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/WeightedRandomAudio.h"

namespace velbrook::hoistling {

// One of several spoken lines: in order, without repeating the last one, or at random.
class LocalizedSoundList : public LocalizedSoundBase {
 public:
  bool dontRepeat = false;
  bool playInOrder = false;
  std::vector<LocalizedAudioEntry> Speaks;
  // The selection last built, with the lines of the language it was built in.
  std::optional<WeightedRandomLocalizedAudio> _weighted;

  std::shared_ptr<engine::AudioClip> GetSpeak() override;
  // Nothing when the list is empty.
  std::shared_ptr<engine::AudioClip> GetReferenceSpeak() override;
  // After Speaks changed: the selection is built again on the next use.
  void OnValidate();

  static void Describe(engine::TypeDescriber<LocalizedSoundList>& d);

 private:
  // Code of the locale the selection was built for.
  std::string weightedLocale_;
};

}  // namespace velbrook::hoistling
