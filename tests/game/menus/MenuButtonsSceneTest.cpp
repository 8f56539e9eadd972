#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/LocalizedSound.h"
#include "game/collectibles/LevelButtonMarshmallowCounter.h"
#include "game/menus/ButtonBase.h"
#include "game/menus/ButtonLevelSelect.h"
#include "game/menus/CoopGameMenu.h"
#include "game/menus/LevelButton.h"
#include "game/menus/SelectedLook.h"
#include "game/menus/SpaceShuttleMenuButton.h"
#include "game/menus/ToolButton.h"
#include "game/persistence/GameProgressManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::ButtonBase;
using hoistling::ButtonLevelSelect;
using hoistling::CoopGameMenu;
using hoistling::GameProgressManager;
using hoistling::LevelButton;
using hoistling::LevelButtonMarshmallowCounter;
using hoistling::SelectedLook;
using hoistling::SpaceShuttleMenuButton;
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

// A hole hands its level to its counter: open it counts, grey it hides.
TEST(MenuLooks, AHoleSetsItsMarshmallowCounter) {
  GameTestWorld w;
  GameProgressManager::SaveMarshmallow({0, 5, "E05_008_TransportMouse2"});
  GameObject& hole = w.Create("Hole");
  LevelButton& button = hole.AddComponent<LevelButton>();
  Text& text = w.Create("Counter", &hole).AddComponent<Text>();
  auto& counter = hole.AddComponent<LevelButtonMarshmallowCounter>();
  counter.CounterText = &text;
  button.LevelButtonMarshmallowCounter = &counter;
  w.RunFrames(1);
  button.SetActive("E05_008_TransportMouse", 1, false, "E05_008_TransportMouse");
  EXPECT_TRUE(text.gameObject().activeSelf());
  EXPECT_EQ(text.text(), "1/3");
  button.SetLocked("E05_008_TransportMouse");
  EXPECT_FALSE(text.gameObject().activeSelf());
}

struct ShuttleCase {
  int coopLevelReached;
  bool shown;
};

class SpaceShuttleEntry : public ::testing::TestWithParam<ShuttleCase> {};

// The tool on the shuttle's left leads right to the shuttle only while the shuttle is there.
TEST_P(SpaceShuttleEntry, ShowsOnlyOnceTheCoopEpisodeIsReached) {
  GameTestWorld w;
  if (GetParam().coopLevelReached > 0) GameProgressManager::SaveLevelProgress(1, 5);
  GameObject& tools = w.Create("Tools");
  tools.SetActive(false);
  Button& hammer = w.Create("Hammer", &tools).AddComponent<Button>();
  GameObject& shuttle = w.Create("Shuttle", &tools);
  Button& control = shuttle.AddComponent<Button>();
  ButtonBase& base = shuttle.AddComponent<ButtonBase>();
  base.button = &control;
  ToolButton& tool = shuttle.AddComponent<ToolButton>();
  tool.button = &control;
  shuttle.AddComponent<SpaceShuttleMenuButton>().WaterPumpAndCan = &hammer;
  tools.SetActive(true);
  w.RunFor(1);
  EXPECT_EQ(shuttle.activeSelf(), GetParam().shown);
  Selectable* right = hammer.navigation.selectOnRight.get();
  EXPECT_EQ(right, GetParam().shown ? static_cast<Selectable*>(&control) : &hammer);
}

INSTANTIATE_TEST_SUITE_P(Progress, SpaceShuttleEntry,
                         ::testing::Values(ShuttleCase{0, false}, ShuttleCase{1, true}));

// A line made in code, so the co-op screen has something to say.
class CoopLine : public hoistling::LocalizedSound {
 public:
  std::shared_ptr<engine::AudioClip> sound = engine::AudioClip::Create("coop", 48000, 1, 48000);
  std::shared_ptr<engine::AudioClip> GetSpeak() override { return sound; }
};

// Before the co-op episode is reached the screen speaks when shown and falls silent when hidden;
// afterwards it says nothing.
TEST(MenuLooks, TheCoopScreenSpeaksUntilTheCoopEpisodeIsReached) {
  GameTestWorld w;
  GameObject& screen = w.Create("Coop");
  screen.SetActive(false);
  engine::AudioSource& voice = screen.AddComponent<engine::AudioSource>();
  voice.playOnAwake = false;
  CoopGameMenu& menu = screen.AddComponent<CoopGameMenu>();
  menu.voice = &voice;
  menu.OnEnableSound = std::make_shared<CoopLine>();
  screen.SetActive(true);
  w.RunFrames(1);
  EXPECT_TRUE(voice.isPlaying());
  screen.SetActive(false);
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_EQ(voice.clip, nullptr);
  GameProgressManager::SaveLevelProgress(1, 5);
  screen.SetActive(true);
  w.RunFrames(1);
  EXPECT_FALSE(voice.isPlaying());
}

}  // namespace
}  // namespace velbrook::test
