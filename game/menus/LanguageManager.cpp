/*
 * Keeps the current language in one static value, stores each change by name in the device
 * preferences and selects the matching locale. Startup and the player take different paths: the
 * startup path sets and stores the value but leaves the locale alone, while PlayerSetLanguage also
 * applies it. After startup, UpdateLocalizationObjects therefore has to be called separately
 * before the texts follow the language.
 */
#include "game/menus/LanguageManager.h"

#include <algorithm>

#include "engine/core/files/Log.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/locale/LocalizationSettings.h"
#include "game/core/StaticState.h"
#include "game/persistence/GameProgressManager.h"
#include "game/persistence/PKeys.h"
#include "game/persistence/PrefsManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// A friend of the class, so that the private static can be put back to its starting value.
struct LanguageManagerReset {
  static void Reset() { LanguageManager::_language = SystemLanguage::Danish; }
};

namespace {
// Only the registration made while initializing this constant matters; its value is not read.
[[maybe_unused]] const bool kReset = StaticState::Register(LanguageManagerReset::Reset);

std::string NameOf(SystemLanguage language) {
  return std::string(SystemLanguageName(language));
}
}  // namespace

void LanguageManager::Describe(TypeDescriber<LanguageManager>& d) {
  d.Base<Behaviour>()
      .Method("PlayerSetLanguage", &LanguageManager::PlayerSetLanguage)
      .Method("ClearLanguage", &LanguageManager::ClearLanguage)
      .Method("UpdateLocalizationObjects", &LanguageManager::UpdateLocalizationObjects);
}

void LanguageManager::OnCreate() {
  // No value leaves the language as it is, whereas an empty string goes on and sets it to Unknown.
  if (std::optional<std::string> stored = GameProgressManager::TakeLoadedLanguage())
    SetStartupLanguage(*stored);
}

void LanguageManager::SetStartupLanguage(const std::string& languageString) {
  if (languageString.empty()) {
    SystemSetLanguage(SystemLanguage::Unknown);
    return;
  }
  std::optional<SystemLanguage> parsed = ParseSystemLanguage(languageString);
  // A name that cannot be parsed changes and stores nothing.
  if (!parsed) {
    Log::Error("Failed to parse language!");
    return;
  }
  SystemSetLanguage(Supported(*parsed));
}

// A stored language the game has no locale for would leave the texts in another language while
// the log claims it switched, so it gives way to the device's language (English when that is
// not supported either).
SystemLanguage LanguageManager::Supported(SystemLanguage language) {
  // Unknown passes through unchanged, so a language that was never chosen stays unset instead of
  // turning into the device's. An unsupported one becomes French on a French device, and English
  // on a device whose own language is not in the list either.
  if (language == SystemLanguage::Unknown || IsValidLanguage(language)) return language;
  SystemLanguage device = DeviceSystemLanguage();
  SystemLanguage fallback = IsValidLanguage(device) ? device : SystemLanguage::English;
  Log::Warning(
      fmt::format("The stored language {0} is not supported; using the system language {1}",
                  NameOf(language), NameOf(fallback)));
  return fallback;
}

void LanguageManager::SystemSetLanguage(SystemLanguage languageToSet) {
  // The value starts as Danish, so a stored Danish ends here at first startup and is not written
  // again.
  if (languageToSet == _language) {
    Log::Info("SystemSetLanguage, skipping " + NameOf(languageToSet));
    return;
  }
  Log::Info("SystemSetLanguage " + NameOf(languageToSet));
  _language = languageToSet;
  Store();
  Log::Info(fmt::format("Language set by system to: {0}", NameOf(_language)));
}

void LanguageManager::PlayerSetLanguage(SystemLanguage language) {
  // Unknown is not in the valid list, so the player's path cannot unset the language;
  // ClearLanguage does that.
  if (!IsValidLanguage(language)) {
    Log::Warning("PlayerSetLanguage: " + NameOf(language) +
                 " is not supported; the language stays " + NameOf(_language));
    return;
  }
  if (language == _language) {
    Log::Info("PlayerSetLanguage, skipping " + NameOf(language));
  } else {
    Log::Info("PlayerSetLanguage " + NameOf(language));
    _language = language;
    Store();
    Log::Info(fmt::format("Language set by player to: {0}", NameOf(_language)));
  }
  // Runs even when the language did not change, because the startup path may have set the same
  // value without selecting its locale.
  UpdateLocalizationObjects();
}

void LanguageManager::Store() {
  PrefsManager::SetString(PKeys::GameLanguage, NameOf(_language), PrefsManager::CATEGORY::DEVICE);
}

void LanguageManager::UpdateLocalizationObjects() {
  Log::Info("LanguageManager -> UpdateLocalizationObjects");
  if (!LocalizationSettings::HasSettings() || LocalizationSettings::AvailableLocales().empty()) {
    Log::Error("LanguageManager -> UpdateLocalizationObjects -> exit (no available locales)");
    return;
  }
  // Unknown has no locale to select, so the one in use stays.
  if (_language == SystemLanguage::Unknown) {
    Log::Error("LanguageManager -> UpdateLocalizationObjects -> exit (language unknown)");
    return;
  }
  std::string code(LocaleCodeOf(_language));
  const Locale* locale = LocalizationSettings::GetLocale(code);
  if (!locale) {
    Log::Error("LanguageManager -> UpdateLocalizationObjects -> exit (no locale " + code + ")");
    return;
  }
  LocalizationSettings::SetSelectedLocale(locale);
  Log::Info("LanguageManager -> Localization was set to " + code);
}

std::string LanguageManager::GetLanguageString() {
  return NameOf(_language);
}

void LanguageManager::ClearLanguage() {
  _language = SystemLanguage::Unknown;
  // Unknown is stored by name like any language, and the selected locale is not touched.
  Store();
}

bool LanguageManager::IsValidLanguage(SystemLanguage language) {
  return std::find(_validLanguages.begin(), _validLanguages.end(), language) !=
         _validLanguages.end();
}

}  // namespace velbrook::hoistling
