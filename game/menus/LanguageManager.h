#pragma once

#include <array>
#include <string>

#include "engine/locale/SystemLanguage.h"
#include "game/core/Singleton.h"

namespace velbrook::hoistling {

// The game's language: chosen by the player, stored under "game_language", applied to the
// localization when the player changes it or a LocalizationInitializer runs.
class LanguageManager : public Singleton<LanguageManager> {
 public:
  static SystemLanguage Language() { return _language; }
  static void SetStartupLanguage(const std::string& languageString);
  static void SystemSetLanguage(SystemLanguage languageToSet);
  static void PlayerSetLanguage(SystemLanguage language);
  static bool IsLanguageSet() { return _language != SystemLanguage::Unknown; }
  static void UpdateLocalizationObjects();
  static std::string GetLanguageString();
  static void ClearLanguage();
  static bool IsValidLanguage(SystemLanguage language);

  static constexpr std::array<SystemLanguage, 3> _validLanguages = {
      SystemLanguage::Danish, SystemLanguage::English, SystemLanguage::French};

  // Applies the language the progress manager loaded.
  void OnCreate() override;
  static void Describe(TypeDescriber<LanguageManager>& d);

 private:
  static void Store();
  static inline SystemLanguage _language = SystemLanguage::Danish;
  friend struct LanguageManagerReset;
};

// Applies the stored language to the localization when its scene starts.
class LocalizationInitializer : public Behaviour {
 public:
  void OnStart() override;
};

}  // namespace velbrook::hoistling
