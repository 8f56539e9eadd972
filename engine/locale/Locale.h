#pragma once

#include <string>

#include "engine/locale/SystemLanguage.h"

namespace velbrook::engine {

// A language the game is offered in; its tables are under content/locales/<code>/.
struct Locale {
  // The locale identifier: "da", "en", "fr".
  std::string code;
  // The language's name: "Danish".
  std::string name;
  SystemLanguage language = SystemLanguage::Unknown;
};

}  // namespace velbrook::engine
