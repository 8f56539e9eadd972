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
  static engine::SystemLanguage Language() { return _language; }
  static void SetStartupLanguage(const std::string& languageString);
  static void SystemSetLanguage(engine::SystemLanguage languageToSet);
  static void PlayerSetLanguage(engine::SystemLanguage language);
  static bool IsLanguageSet() { return _language != engine::SystemLanguage::Unknown; }
  static void UpdateLocalizationObjects();
  static std::string GetLanguageString();
  static void ClearLanguage();
  static bool IsValidLanguage(engine::SystemLanguage language);

  static constexpr std::array<engine::SystemLanguage, 3> _validLanguages = {
      engine::SystemLanguage::Danish, engine::SystemLanguage::English,
      engine::SystemLanguage::French};

  // Applies the language the progress manager loaded.
  void OnCreate() override;
  static void Describe(engine::TypeDescriber<LanguageManager>& d);

 private:
  static void Store();
  static engine::SystemLanguage Supported(engine::SystemLanguage language);
  static inline engine::SystemLanguage _language = engine::SystemLanguage::Danish;
  friend struct LanguageManagerReset;
};

}  // namespace velbrook::hoistling
