/*
 * Registers the fields of the two audio entry types for reflection and feeds lists of such entries
 * to a weighted picker, one AddEntry call per element, without emptying the picker first.
 */
#include "game/audio/WeightedRandomAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AudioClipEntry::Describe(TypeDescriber<AudioClipEntry>& d) {
  d.Field("weight", &AudioClipEntry::weight).Field("item", &AudioClipEntry::item);
}

void LocalizedAudioEntry::Describe(TypeDescriber<LocalizedAudioEntry>& d) {
  d.Field("Clip", &LocalizedAudioEntry::Clip)
      .Field("Clip_Switch", &LocalizedAudioEntry::Clip_Switch)
      .Field("weight", &LocalizedAudioEntry::weight);
}

void WeightedRandomAudioClips::AddEntries(const std::vector<AudioClipEntry>& newEntries) {
  for (const AudioClipEntry& e : newEntries) AddEntry(e.item, e.weight);
}

// The clip is resolved while adding, so a later language change does not reach entries already in
// the picker.
void WeightedRandomLocalizedAudio::AddEntries(const std::vector<LocalizedAudioEntry>& newEntries) {
  for (const LocalizedAudioEntry& e : newEntries) AddEntry(e.Clip.LoadAsset(), e.weight);
}

}  // namespace velbrook::hoistling
