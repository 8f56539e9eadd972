/*
 * Turns a table and entry into text, showing the entry name when the lookup finds none, and shares
 * its JSON form with the other localized references.
 */
#include "engine/locale/LocalizedString.h"

#include "engine/core/reflection/Json.h"
#include "engine/locale/LocalizationSettings.h"

namespace velbrook::engine {

std::string LocalizedString::GetLocalizedString() const {
  // Tested before the lookup, so an empty reference yields no text.
  if (IsEmpty()) return "";
  return LocalizationSettings::GetString(table, entry, ResolvedLocale()).value_or(entry);
}

void Codec<LocalizedString>::Read(const Json& j, LocalizedString& v, LoadContext& ctx) {
  locale_detail::ReadReference(j, v, locale_detail::TableKind::Strings, ctx);
}

Json Codec<LocalizedString>::Write(const LocalizedString& v, SaveContext&) {
  return locale_detail::WriteReference(v);
}

}  // namespace velbrook::engine
