#include "game/audio/LocalizedSoundList.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/locale/LocalizationSettings.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LocalizedSoundList::Describe(TypeDescriber<LocalizedSoundList>& d) {
  d.Base<LocalizedSoundBase>()
      .Field("dontRepeat", &LocalizedSoundList::dontRepeat)
      .Field("playInOrder", &LocalizedSoundList::playInOrder)
      .Field("Speaks", &LocalizedSoundList::Speaks);
}

std::shared_ptr<AudioClip> LocalizedSoundList::GetSpeak() {
  // Kept between calls so in-order and no-repeat picks carry on; built again when the
  // language changes, as the loaded lines are that language's.
  const Locale* locale = LocalizationSettings::SelectedLocale();
  std::string code = locale ? locale->code : std::string();
  if (!_weighted || code != weightedLocale_) {
    _weighted.emplace();
    _weighted->AddEntries(Speaks);
    weightedLocale_ = code;
  }
  if (playInOrder) return _weighted->GetNextInOrder();
  if (dontRepeat) return _weighted->GetRandomWithoutRepeat();
  return _weighted->GetRandom();
}

std::shared_ptr<AudioClip> LocalizedSoundList::GetReferenceSpeak() {
  if (Speaks.empty()) return nullptr;
  return LoadReference(Speaks.front().Clip);
}

void LocalizedSoundList::OnValidate() {
  _weighted.reset();
}

}  // namespace velbrook::hoistling
