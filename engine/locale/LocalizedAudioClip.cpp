/*
 * Fetches a spoken line's sound through LocalizationSettings, in the reference's own or the
 * selected locale, and leaves JSON reading and writing to the helpers shared with LocalizedString.
 */
#include "engine/locale/LocalizedAudioClip.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/reflection/Json.h"
#include "engine/locale/LocalizationSettings.h"

namespace velbrook::engine {

std::shared_ptr<AudioClip> LocalizedAudioClip::LoadAsset() const {
  // Without a table or an entry there is nothing to look up, so this returns early.
  if (IsEmpty()) return nullptr;
  return LocalizationSettings::GetSpeech(table, entry, ResolvedLocale());
}

void Codec<LocalizedAudioClip>::Read(const Json& j, LocalizedAudioClip& v, LoadContext& ctx) {
  locale_detail::ReadReference(j, v, locale_detail::TableKind::Speech, ctx);
}

Json Codec<LocalizedAudioClip>::Write(const LocalizedAudioClip& v, SaveContext&) {
  return locale_detail::WriteReference(v);
}

}  // namespace velbrook::engine
