#pragma once

#include <string>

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

  // The line for the current language; looked up again only when the language changes.
  std::shared_ptr<engine::AudioClip> GetSpeak() override;
  std::shared_ptr<engine::AudioClip> GetReferenceSpeak() override;

  static void Describe(engine::TypeDescriber<LocalizedSound>& d);

 private:
  std::string clipLocale_;
};

}  // namespace velbrook::hoistling
