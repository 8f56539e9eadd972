#pragma once

#include <string>

#include "engine/core/reflection/Enum.h"
#include "game/core/Singleton.h"

namespace velbrook::hoistling {

// The thin layer over the preference store. The store is written to disk when the application
// loses focus, pauses or quits, and at no other time.
class PrefsManager : public Singleton<PrefsManager> {
 public:
  enum class CATEGORY { DEVICE = 0, GAME = 1 };

  static void SetFloat(const std::string& name, float value, CATEGORY cat);
  static void SetInt(const std::string& name, int value, CATEGORY cat);
  static void SetBool(const std::string& name, bool value, CATEGORY cat);
  static void SetString(const std::string& name, const std::string& value, CATEGORY cat);
  static float GetFloat(const std::string& name, float defaultValue, CATEGORY cat);
  static int GetInt(const std::string& name, int defaultValue, CATEGORY cat);
  static bool GetBool(const std::string& name, bool defaultValue, CATEGORY cat);
  static std::string GetString(const std::string& name, const std::string& defaultValue,
                               CATEGORY cat);
  // The language last chosen, empty when none is stored.
  static std::string StoredLanguage();
  static void Save();
  static void DeleteAll();

  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static bool Reaches(CATEGORY cat);
};

VELBROOK_ENUM(PrefsManager::CATEGORY, DEVICE, GAME)

}  // namespace velbrook::hoistling
