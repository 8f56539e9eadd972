/*
 * Resolves one spoken line to a clip and keeps the result together with the locale code it was
 * loaded for, so repeated cues skip the lookup.
 */
#include "game/audio/LocalizedSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/locale/LocalizationSettings.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LocalizedSound::Describe(TypeDescriber<LocalizedSound>& d) {
  d.Base<LocalizedSoundBase>()
      .Field("METHOD_TO_USE_FOR_SETUP", &LocalizedSound::METHOD_TO_USE_FOR_SETUP)
      .Field("Clip", &LocalizedSound::Clip)
      .Field("Clip_Switch", &LocalizedSound::Clip_Switch);
}

std::shared_ptr<AudioClip> LocalizedSound::GetSpeak() {
  // The lookup builds paths and asks the disk, too much for every cue of a hint.
  const Locale* locale = Clip.localeOverride();
  // A language forced on the reference itself goes before the selected one.
  if (!locale) locale = LocalizationSettings::SelectedLocale();
  std::string code = locale ? locale->code : std::string();
  // Both parts matter: a clip kept for "en" is dropped once the code is "da", and a load that gave
  // nothing is tried again on the next call.
  if (_clip && code == clipLocale_) return _clip;
  _clip = Clip.LoadAsset();
  clipLocale_ = code;
  return _clip;
}

std::shared_ptr<AudioClip> LocalizedSound::GetReferenceSpeak() {
  return LoadReference(Clip);
}

}  // namespace velbrook::hoistling
