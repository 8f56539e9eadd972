#pragma once

#include <string>

#include "engine/locale/LocalizedReference.h"

namespace velbrook::engine {

// A text of a string table (content/locales/<code>/strings/<table>.json).
struct LocalizedString : LocalizedReference {
  // The text in the override or the selected locale; the entry name when it has none (logged
  // once), "" for an empty reference.
  std::string GetLocalizedString() const;
};

template <>
struct Codec<LocalizedString> : NoRemap {
  static void Read(const Json& j, LocalizedString& v, LoadContext& ctx);
  static Json Write(const LocalizedString& v, SaveContext& ctx);
};

}  // namespace velbrook::engine
