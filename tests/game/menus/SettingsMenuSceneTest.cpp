/*
 * Walks through the settings menu in a loaded test scene, opening views, going back, asking for a
 * reset and choosing a language. The fixture loads the scene and fetches the menu's singleton, and
 * the tests then call the menu or press its buttons. Opening one view closes the one before it,
 * and Back returns to the root view before it closes the menu.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Prefs.h"
#include "engine/locale/LocalizationSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/menus/LanguageManager.h"
#include "game/menus/LanguageSettingsView.h"
#include "game/menus/ResetGameSettingsView.h"
#include "game/menus/SettingsMenu.h"
#include "game/menus/SettingsViewBase.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::LanguageManager;
using hoistling::LanguageSettingsView;
using hoistling::SettingsMenu;

class SettingsMenuSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.LoadScene("SettingsTest");
    world.RunFrames(2);
    menu = SettingsMenu::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use menu without
    // a null check.
    ASSERT_NE(menu, nullptr);
  }
  GameTestWorld world;
  SettingsMenu* menu = nullptr;
};

TEST_F(SettingsMenuSceneTest, StartsClosedAndBackWalksToTheRootThenCloses) {
  EXPECT_FALSE(menu->IsSettingsMenuOpen());
  menu->OpenSettings();
  EXPECT_TRUE(menu->IsSettingsMenuOpen());
  EXPECT_EQ(menu->currentView.get(), menu->settingsView.get());
  menu->OpenView(menu->audioView.get());
  EXPECT_FALSE(menu->settingsView->isOpen());
  EXPECT_TRUE(menu->audioView->isOpen());

  menu->BackButtonPressed();
  EXPECT_TRUE(menu->settingsView->isOpen());
  EXPECT_FALSE(menu->audioView->isOpen());
  menu->BackButtonPressed();
  EXPECT_FALSE(menu->IsSettingsMenuOpen());
}

TEST_F(SettingsMenuSceneTest, TheResetButtonOnlyAsksAndBackIsIgnoredWhileThePopupShows) {
  // A progress value to watch: it must still be 3 after the popup is shown and after it is
  // cancelled.
  Prefs::SetInt("LevelReachedEp1", 3);
  menu->OpenSettings();
  menu->OpenView(menu->resetView.get());
  menu->resetView->ResetButton->Press();
  world.RunFrames(1);
  EXPECT_TRUE(menu->resetView->IsPopupShown());
  EXPECT_EQ(Prefs::GetInt("LevelReachedEp1"), 3) << "nothing is wiped before the confirmation";

  // With the popup up, Back must neither leave the view nor dismiss the popup; only Cancel does
  // that here.
  menu->BackButtonPressed();
  EXPECT_TRUE(menu->resetView->isOpen());
  EXPECT_TRUE(menu->resetView->IsPopupShown());
  menu->resetView->CancelButton->Press();
  EXPECT_FALSE(menu->resetView->IsPopupShown());
  menu->BackButtonPressed();
  EXPECT_TRUE(menu->settingsView->isOpen());
  EXPECT_EQ(Prefs::GetInt("LevelReachedEp1"), 3);
}

TEST_F(SettingsMenuSceneTest, ALanguageButtonSwitchesTheLocaleAtOnceAndOpensOnTheCurrentOne) {
  // The menu's field does not expose the language buttons, so the view is cast to its own type to
  // reach them.
  auto* view = dynamic_cast<LanguageSettingsView*>(menu->languageView.get());
  ASSERT_NE(view, nullptr);
  menu->OpenSettings();
  menu->OpenView(view);
  // If no entry were French, nothing would be pressed and the language check below would fail.
  for (const auto& entry : view->LanguageButtons)
    if (entry.language == SystemLanguage::French) entry.button->Press();
  EXPECT_EQ(LanguageManager::Language(), SystemLanguage::French);
  ASSERT_NE(LocalizationSettings::SelectedLocale(), nullptr);
  EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, "fr");

  // Leaves the view and opens it again, so that its start control is seen with French already
  // chosen.
  menu->OpenView(menu->settingsView.get());
  menu->OpenView(view);
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(),
            &view->startSelectable->gameObject());
  EXPECT_EQ(view->startSelectable->gameObject().name(), "Flag_fr");
}

}  // namespace
}  // namespace velbrook::test
