#pragma once

#include <optional>
#include <string_view>

#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

// The languages a device can report, named and numbered as game engines commonly print them
// ("Danish", "English", "French" ... "Unknown").
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

VELBROOK_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese,
              Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek,
              Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
              Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
              Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
              ChineseTraditional, Unknown)

std::string_view SystemLanguageName(SystemLanguage language);
// By exact name, as stored; nothing for text that names no language.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
// The locale identifier of a language ("da"); "" for Unknown.
std::string_view LocaleCodeOf(SystemLanguage language);
// The language of a locale identifier or of its language part ("fr-CA" is French); Unknown when
// none matches.
SystemLanguage SystemLanguageOfCode(std::string_view code);
// The device's language: the command line's --language, else the environment's LANG.
SystemLanguage DeviceSystemLanguage();

}  // namespace velbrook::engine
