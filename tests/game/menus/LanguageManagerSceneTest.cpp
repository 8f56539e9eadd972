/*
 * Checks how the game settles on a language, at startup from a stored name and the device
 * language, and later from the player's own choice. Each test builds a fresh world, runs a few
 * frames, calls the static manager and reads the outcome back from the manager, the device prefs,
 * the selected locale or the log. The startup cases are a table run through one test body.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/loop/Application.h"
#include "engine/locale/LocalizationSettings.h"
#include "game/menus/LanguageManager.h"
#include "game/persistence/PrefsManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::LanguageManager;
using hoistling::PrefsManager;

// The default "(none)" marks a key that was not written, which differs from a stored "Unknown".
std::string Stored() {
  return PrefsManager::GetString("game_language", "(none)", PrefsManager::CATEGORY::DEVICE);
}

std::string SelectedCode() {
  const Locale* locale = LocalizationSettings::SelectedLocale();
  return locale ? locale->code : "";
}

struct StartupCase {
  // Handed straight to SetStartupLanguage and not written to the prefs first, so storedAfter shows
  // only what the manager itself wrote.
  const char* stored;
  const char* device;
  SystemLanguage language;
  const char* storedAfter;
  const char* logLine;
};

class StartupLanguage : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupLanguage, IsAppliedOrFallsBack) {
  const StartupCase& c = GetParam();
  Application::SetSystemLanguage(c.device);
  GameTestWorld w;
  w.RunFrames(4);
  LanguageManager::SetStartupLanguage(c.stored);
  LanguageManager::UpdateLocalizationObjects();
  EXPECT_EQ(LanguageManager::Language(), c.language);
  EXPECT_EQ(Stored(), c.storedAfter);
  EXPECT_TRUE(w.Logged(c.logLine)) << c.logLine;
  if (LanguageManager::IsLanguageSet()) {
    EXPECT_EQ(SelectedCode(), std::string(LocaleCodeOf(c.language)));
  }
  // The device language is set outside the world, so it is put back here. The checks above are
  // EXPECTs, which do not return early, so a failed case still gets here.
  Application::SetSystemLanguage("");
}

// Danish and Klingon both end on Danish with nothing written, so only the log line tells them
// apart. German falls back to the device language: "fr" gives French, while "de" is unsupported
// too and gives English.
INSTANTIATE_TEST_SUITE_P(
    Stored, StartupLanguage,
    ::testing::Values(
        StartupCase{"English", "da", SystemLanguage::English, "English",
                    "Language set by system to: English"},
        StartupCase{"Danish", "fr", SystemLanguage::Danish, "(none)",
                    "SystemSetLanguage, skipping Danish"},
        StartupCase{"", "fr", SystemLanguage::Unknown, "Unknown", "SystemSetLanguage Unknown"},
        StartupCase{"Klingon", "fr", SystemLanguage::Danish, "(none)", "Failed to parse language!"},
        StartupCase{"German", "fr", SystemLanguage::French, "French",
                    "The stored language German is not supported; using the system language "
                    "French"},
        StartupCase{"German", "de", SystemLanguage::English, "English",
                    "The stored language German is not supported; using the system language "
                    "English"}));

// Unlike the startup test, nothing here calls UpdateLocalizationObjects, so the player's choice
// has to switch the locale by itself.
TEST(LanguageManager, APlayerChoiceSwitchesTheLocaleAtOnce) {
  GameTestWorld w;
  w.RunFrames(4);
  LanguageManager::PlayerSetLanguage(SystemLanguage::French);
  EXPECT_EQ(SelectedCode(), "fr");
  EXPECT_EQ(Stored(), "French");
  EXPECT_TRUE(w.Logged("LanguageManager -> Localization was set to fr"));
}

TEST(LanguageManager, APlayerChoiceOfAnUnsupportedLanguageIsRefused) {
  GameTestWorld w;
  w.RunFrames(4);
  // Gives the refused choice below a known language to stay on.
  LanguageManager::PlayerSetLanguage(SystemLanguage::English);
  LanguageManager::PlayerSetLanguage(SystemLanguage::German);
  EXPECT_EQ(LanguageManager::Language(), SystemLanguage::English);
  EXPECT_EQ(SelectedCode(), "en");
  EXPECT_TRUE(w.Logged("PlayerSetLanguage: German is not supported; the language stays English"));
  EXPECT_FALSE(w.Logged("Localization was set to de"));
}

}  // namespace
}  // namespace velbrook::test
