#pragma once

#include <memory>

#include "engine/core/files/Asset.h"
#include "engine/locale/LocalizedAudioClip.h"

namespace velbrook::engine {
class AudioClip;
}

namespace velbrook::hoistling {

// A spoken line (or a choice of lines) whose sound depends on the current language.
class LocalizedSoundBase : public engine::DataAsset {
 public:
  float volume = 1;

  // The clip to play now, or nothing.
  virtual std::shared_ptr<engine::AudioClip> GetSpeak() = 0;
  // A clip for authoring: the English line, else the Danish one.
  virtual std::shared_ptr<engine::AudioClip> GetReferenceSpeak() = 0;

  static void Describe(engine::TypeDescriber<LocalizedSoundBase>& d);

 protected:
  // Loads `clip` in English, else in Danish, without changing the reference's own language.
  static std::shared_ptr<engine::AudioClip> LoadReference(const engine::LocalizedAudioClip& clip);
};

}  // namespace velbrook::hoistling
