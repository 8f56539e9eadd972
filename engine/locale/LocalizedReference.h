#pragma once

#include <string>

#include "engine/core/reflection/Codec.h"

namespace velbrook::engine {

struct Locale;

// An entry of a localized table, resolved for the selected locale or for a locale of its own.
// Scene data: { "table": "Speak_General", "entry": "EP1_Primer" }; null or {} for none.
struct LocalizedReference {
  std::string table;
  std::string entry;

  bool IsEmpty() const { return table.empty() || entry.empty(); }
  // Null when the reference follows the selected locale.
  const Locale* localeOverride() const;
  // Null goes back to following the selected locale.
  void SetLocaleOverride(const Locale* locale);

 protected:
  // The override, else the selected locale.
  const Locale* ResolvedLocale() const;

 private:
  std::string overrideCode_;
};

namespace locale_detail {
enum class TableKind { Strings, Speech };
void ReadReference(const Json& j, LocalizedReference& v, TableKind kind, LoadContext& ctx);
Json WriteReference(const LocalizedReference& v);
}  // namespace locale_detail

}  // namespace velbrook::engine
