#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/ButtonLevelSelect.h"
#include "game/menus/SelectedLook.h"
#include "game/menus/ToolButton.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::ButtonLevelSelect;
using hoistling::SelectedLook;
using hoistling::ToolButton;

// The in-level button with three dots: one tap per dot, each within two seconds of the last.
class LevelSelectTaps : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& object = w.Create("LevelSelect");
    button = &object.AddComponent<Button>();
    select = &object.AddComponent<ButtonLevelSelect>();
    select->button = button;
    for (int i = 0; i < 3; ++i)
      select->dots.push_back(&w.Create("Dot", &object).AddComponent<Image>());
    select->SetupLevelSeleectButton([this] { ++fired; });
    w.RunFrames(1);
  }
  GameTestWorld w;
  Button* button = nullptr;
  ButtonLevelSelect* select = nullptr;
  int fired = 0;
};

TEST_F(LevelSelectTaps, TwoTapsAndAPauseResetThreeQuickTapsFireOnce) {
  button->Press();
  w.RunFor(0.5);
  button->Press();
  w.RunFor(2.5);
  EXPECT_EQ(select->currentClicks, 0) << "the pause resets the taps";
  button->Press();
  w.RunFor(1);
  button->Press();
  w.RunFor(1);
  button->Press();
  w.RunFrames(2);
  EXPECT_EQ(fired, 1);
  button->Press();
  w.RunFor(1);
  EXPECT_EQ(fired, 1) << "the hidden button takes no more taps";
}

// Set up again and again, as every return to the menu does, the button still counts each tap
// once.
TEST_F(LevelSelectTaps, SettingUpAgainDoesNotCountATapTwice) {
  select->SetupLevelSeleectButton([this] { ++fired; });
  select->SetupLevelSeleectButton([this] { ++fired; });
  button->Press();
  EXPECT_EQ(select->currentClicks, 1);
}

// A look switched on and off keeps one click effect, and a tool activated twice clicks once.
TEST(MenuLooks, ActivationsDoNotAddListeners) {
  GameTestWorld w;
  GameObject& object = w.Create("Tool");
  Button& button = object.AddComponent<Button>();
  SelectedLook& look = object.AddComponent<SelectedLook>();
  look.button = &button;
  look.HasClickEffect = true;
  ToolButton& tool = object.AddComponent<ToolButton>();
  tool.button = &button;
  tool.selectedLook = &look;
  // Switched on again now that it knows its button.
  object.SetActive(false);
  object.SetActive(true);
  w.RunFrames(1);
  size_t listeners = button.onClick.listenerCount();
  EXPECT_EQ(listeners, 1u);
  for (int i = 0; i < 3; ++i) {
    object.SetActive(false);
    object.SetActive(true);
  }
  EXPECT_EQ(button.onClick.listenerCount(), listeners);
  tool.SetActive();
  tool.SetActive();
  EXPECT_EQ(button.onClick.listenerCount(), listeners + 1);
  tool.SetInactive();
  EXPECT_EQ(button.onClick.listenerCount(), listeners);
  EXPECT_FALSE(button.interactable());
}

}  // namespace
}  // namespace velbrook::test
