#pragma once

#include <memory>
#include <vector>

#include "engine/locale/LocalizedAudioClip.h"
#include "game/core/WeightedRandomItems.h"

namespace velbrook::engine {
class AudioClip;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

struct AudioClipEntry {
  double weight = 1;
  std::shared_ptr<engine::AudioClip> item;
  static void Describe(engine::TypeDescriber<AudioClipEntry>& d);
};

struct LocalizedAudioEntry {
  engine::LocalizedAudioClip Clip;
  // The console edition's line; not used by the selection.
  engine::LocalizedAudioClip Clip_Switch;
  double weight = 1;
  static void Describe(engine::TypeDescriber<LocalizedAudioEntry>& d);
};

class WeightedRandomAudioClips : public WeightedRandomItems<std::shared_ptr<engine::AudioClip>> {
 public:
  void AddEntries(const std::vector<AudioClipEntry>& newEntries);
};

// Adds each entry's line as loaded for the current language.
class WeightedRandomLocalizedAudio
    : public WeightedRandomItems<std::shared_ptr<engine::AudioClip>> {
 public:
  void AddEntries(const std::vector<LocalizedAudioEntry>& newEntries);
};

}  // namespace velbrook::hoistling
