/*
 * Drives the language screen's controller through a small scene built in code. The Screen fixture
 * creates the flags in a given order, wires each to its star and to the controller, and runs two
 * frames before a test begins. The tests then step, confirm or select a flag, and compare the
 * controller's index with the stars that are lit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/menus/LanguageManager.h"
#include "game/menus/LanguageSelector.h"
#include "game/menus/LanguageSelectorController.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::LanguageManager;
using hoistling::LanguageSelector;
using hoistling::LanguageSelectorController;

// Three flags in an order of the scene's own choosing, each with its star.
struct Screen {
  GameTestWorld w;
  LanguageSelectorController* controller = nullptr;
  // Plain pointers to components that live in the world above, in the same order as the
  // controller's list, so an index means the same flag in both.
  std::vector<LanguageSelector*> flags;

  explicit Screen(std::vector<SystemLanguage> order) {
    controller = &w.CreateWith<LanguageSelectorController>("Controller");
    for (SystemLanguage language : order) {
      auto& flag = w.CreateWith<LanguageSelector>("Flag");
      flag.language = language;
      flag.star = &w.Create("Star", &flag.gameObject());
      flag.controller = controller;
      controller->languageSelectors.emplace_back(&flag);
      flags.push_back(&flag);
    }
    w.RunFrames(2);
  }
  // Gives one entry per flag in screen order, so a comparison also catches a second star left on.
  std::vector<bool> Stars() const {
    std::vector<bool> on;
    for (LanguageSelector* f : flags) on.push_back(f->star->activeSelf());
    return on;
  }
};

TEST(LanguageSelector, StepsWrapAndTheConfirmTakesTheFlagsOwnLanguage) {
  Screen s({SystemLanguage::Danish, SystemLanguage::French, SystemLanguage::English});
  EXPECT_EQ(s.Stars(), (std::vector<bool>{true, false, false}));
  s.controller->OnLeft();
  EXPECT_EQ(s.controller->languageIndex, 2) << "left from the first wraps to the last";
  s.controller->OnRight();
  EXPECT_EQ(s.controller->languageIndex, 0) << "right from the last wraps to the first";
  EXPECT_EQ(s.Stars(), (std::vector<bool>{true, false, false}));

  // Index 0 holds Danish in this order, so the language must come from the flag and not from a
  // fixed list.
  s.controller->OnSelectLanguage();
  EXPECT_EQ(LanguageManager::Language(), SystemLanguage::Danish);
  // Neither another choice nor a step may have an effect once a language is confirmed.
  s.controller->SelectEn();
  s.controller->OnRight();
  EXPECT_EQ(LanguageManager::Language(), SystemLanguage::Danish) << "only the first choice counts";
  EXPECT_EQ(s.controller->languageIndex, 0);
}

TEST(LanguageSelector, SelectingAFlagsControlMovesTheStarToIt) {
  Screen s({SystemLanguage::French, SystemLanguage::English, SystemLanguage::Danish});
  // The selection goes through the event system, not the controller, and no frame runs before the
  // checks, so index and star must follow at once.
  EventSystem::current()->SetSelectedGameObject(&s.flags[2]->gameObject());
  EXPECT_EQ(s.controller->languageIndex, 2);
  EXPECT_EQ(s.Stars(), (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace velbrook::test
