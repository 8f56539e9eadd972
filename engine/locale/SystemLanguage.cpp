#include "engine/locale/SystemLanguage.h"

#include <array>

#include "engine/core/Application.h"

namespace velbrook::engine {
namespace {

struct LanguageEntry {
  SystemLanguage language;
  std::string_view name;
  std::string_view code;
};

constexpr std::array<LanguageEntry, 43> kLanguages = {{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh-CN"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "hr"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh-Hans"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh-Hant"},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

const LanguageEntry& EntryOf(SystemLanguage language) {
  auto index = static_cast<size_t>(language);
  return index < kLanguages.size() ? kLanguages[index] : kLanguages.back();
}

}  // namespace

const EnumInfo& DescribeEnum(SystemLanguage*) {
  static const EnumInfo info = [] {
    EnumInfo e{"SystemLanguage", {}};
    for (const LanguageEntry& entry : kLanguages)
      e.members.emplace_back(entry.name, static_cast<int64_t>(entry.language));
    return e;
  }();
  return info;
}

std::string_view SystemLanguageName(SystemLanguage language) {
  return EntryOf(language).name;
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.name == name) return entry.language;
  }
  return std::nullopt;
}

std::string_view LocaleCodeOf(SystemLanguage language) {
  return EntryOf(language).code;
}

SystemLanguage SystemLanguageOfCode(std::string_view code) {
  if (code.empty()) return SystemLanguage::Unknown;
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.code == code) return entry.language;
  }
  std::string_view base = code.substr(0, code.find_first_of("-_"));
  for (const LanguageEntry& entry : kLanguages) {
    if (!entry.code.empty() && entry.code.substr(0, entry.code.find('-')) == base)
      return entry.language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
  return SystemLanguageOfCode(Application::systemLanguageCode());
}

}  // namespace velbrook::engine
