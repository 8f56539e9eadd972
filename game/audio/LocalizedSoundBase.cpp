/*
 * Holds what all spoken sounds share: the described volume and the loading of a reference clip in
 * a fixed order of languages.
 */
#include "game/audio/LocalizedSoundBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/locale/LocalizationSettings.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LocalizedSoundBase::Describe(TypeDescriber<LocalizedSoundBase>& d) {
  d.Base<DataAsset>().Field("volume", &LocalizedSoundBase::volume);
}

std::shared_ptr<AudioClip> LocalizedSoundBase::LoadReference(const LocalizedAudioClip& clip) {
  // A copy, so the line keeps following the selected language afterwards.
  LocalizedAudioClip reference = clip;
  // The override goes on the copy only; the caller's clip is const and stays as it was.
  reference.SetLocaleOverride(LocalizationSettings::GetLocale("en"));
  if (auto english = reference.LoadAsset()) return english;
  // Reached only when English gave no clip; if Danish has none either, the result is null.
  reference.SetLocaleOverride(LocalizationSettings::GetLocale("da"));
  return reference.LoadAsset();
}

}  // namespace velbrook::hoistling
