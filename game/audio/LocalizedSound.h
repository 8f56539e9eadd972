#pragma once

#include "game/audio/CollectionTableType.h"
#include "game/audio/LocalizedSoundBase.h"

namespace velbrook::hoistling {

// One spoken line.
class LocalizedSound : public LocalizedSoundBase {
 public:
  CollectionTableType METHOD_TO_USE_FOR_SETUP = CollectionTableType::Name_based;
  engine::LocalizedAudioClip Clip;
  // The console edition's line; not used by the selection.
  engine::LocalizedAudioClip Clip_Switch;
  // The clip last loaded by GetSpeak.
  std::shared_ptr<engine::AudioClip> _clip;

  // Loads the line for the current language now.
  std::shared_ptr<engine::AudioClip> GetSpeak() override;
  std::shared_ptr<engine::AudioClip> GetReferenceSpeak() override;

  static void Describe(engine::TypeDescriber<LocalizedSound>& d);
};

}  // namespace velbrook::hoistling
