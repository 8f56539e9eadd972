/*
 * Looks up the text in the resolved locale, falling back to the entry name so a gap stays visible.
 */
#include "engine/locale/LocalizedString.h"

#include "engine/locale/LocalizationSettings.h"

namespace velbrook::engine {

std::string LocalizedString::GetLocalizedString() const {
  if (IsEmpty()) return "";
  return LocalizationSettings::GetString(table, entry, ResolvedLocale()).value_or(entry);
}

}  // namespace velbrook::engine
