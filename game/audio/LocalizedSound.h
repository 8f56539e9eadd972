#pragma once

#include "game/audio/CollectionTableType.h"
#include "game/audio/LocalizedSoundBase.h"

namespace velbrook::hoistling {

// One spoken line.
class LocalizedSound : public LocalizedSoundBase {
 public:
  CollectionTableType METHOD_TO_USE_FOR_SETUP = CollectionTableType::Name_based;
  LocalizedAudioClip Clip;
  // The console edition's line; not used by the selection.
  LocalizedAudioClip Clip_Switch;
  // The clip last loaded by GetSpeak.
  std::shared_ptr<AudioClip> _clip;

  // Loads the line for the current language now.
  std::shared_ptr<AudioClip> GetSpeak() override;
  std::shared_ptr<AudioClip> GetReferenceSpeak() override;

  static void Describe(TypeDescriber<LocalizedSound>& d);
};

}  // namespace velbrook::hoistling
