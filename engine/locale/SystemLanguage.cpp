#include "engine/locale/SystemLanguage.h"

#include <array>

#include "engine/core/loop/Application.h"
#include "engine/core/reflection/CodecJson.h"

namespace velbrook::engine {
namespace {

// Locale identifiers, in the order of the enumeration.
constexpr std::array<std::string_view, 43> kCodes = {
    "af",       // Afrikaans
    "ar",       // Arabic
    "eu",       // Basque
    "be",       // Belarusian
    "bg",       // Bulgarian
    "ca",       // Catalan
    "zh-CN",    // Chinese
    "cs",       // Czech
    "da",       // Danish
    "nl",       // Dutch
    "en",       // English
    "et",       // Estonian
    "fo",       // Faroese
    "fi",       // Finnish
    "fr",       // French
    "de",       // German
    "el",       // Greek
    "he",       // Hebrew
    "hu",       // Hungarian
    "is",       // Icelandic
    "id",       // Indonesian
    "it",       // Italian
    "ja",       // Japanese
    "ko",       // Korean
    "lv",       // Latvian
    "lt",       // Lithuanian
    "no",       // Norwegian
    "pl",       // Polish
    "pt",       // Portuguese
    "ro",       // Romanian
    "ru",       // Russian
    "hr",       // SerboCroatian
    "sk",       // Slovak
    "sl",       // Slovenian
    "es",       // Spanish
    "sv",       // Swedish
    "th",       // Thai
    "tr",       // Turkish
    "uk",       // Ukrainian
    "vi",       // Vietnamese
    "zh-Hans",  // ChineseSimplified
    "zh-Hant",  // ChineseTraditional
    "",         // Unknown
};

const EnumInfo& Languages() {
  return EnumOf<SystemLanguage>();
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  const std::string* name = Languages().NameOf(static_cast<int64_t>(language));
  return name ? std::string_view(*name) : "Unknown";
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  const int64_t* value = Languages().ValueOf(name);
  if (!value) return std::nullopt;
  return static_cast<SystemLanguage>(*value);
}

std::string_view LocaleCodeOf(SystemLanguage language) {
  auto index = static_cast<size_t>(language);
  return index < kCodes.size() ? kCodes[index] : "";
}

SystemLanguage SystemLanguageOfCode(std::string_view code) {
  if (code.empty()) return SystemLanguage::Unknown;
  for (size_t i = 0; i < kCodes.size(); ++i) {
    if (kCodes[i] == code) return static_cast<SystemLanguage>(i);
  }
  std::string_view base = code.substr(0, code.find_first_of("-_"));
  for (size_t i = 0; i < kCodes.size(); ++i) {
    if (!kCodes[i].empty() && kCodes[i].substr(0, kCodes[i].find('-')) == base)
      return static_cast<SystemLanguage>(i);
  }
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
  return SystemLanguageOfCode(Application::systemLanguageCode());
}

}  // namespace velbrook::engine
