/*
 * Fetches the sound of a speech reference in its resolved locale; an empty reference returns early
 * and logs no warning.
 */
#include "engine/locale/LocalizedAudioClip.h"

#include "engine/audio/AudioClip.h"
#include "engine/locale/LocalizationSettings.h"

namespace velbrook::engine {

std::shared_ptr<AudioClip> LocalizedAudioClip::LoadAsset() const {
  if (IsEmpty()) return nullptr;
  return LocalizationSettings::GetSpeech(table, entry, ResolvedLocale());
}

}  // namespace velbrook::engine
