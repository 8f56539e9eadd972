#include <gtest/gtest.h>

#include "engine/core/loop/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelLoader.h"
#include "game/menus/LevelButton.h"
#include "game/menus/LevelChooser.h"
#include "game/persistence/GameProgressManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::GameProgressManager;
using hoistling::LevelButton;
using hoistling::LevelChooser;

class LevelChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.LoadFixtureScene("menus/level_chooser"));
    w.RunFrames(2);
  }
  // Switched on once, as the menu does at start, so that it builds itself.
  LevelChooser& Built(const char* name) {
    GameObject* object = nullptr;
    for (Scene* s : SceneManager::Get().loadedScenes())
      for (GameObject* root : s->GetRootGameObjects())
        if (Transform* t = root->transform().Find(name)) object = &t->gameObject();
    EXPECT_NE(object, nullptr) << name;
    object->SetActive(true);
    w.RunFrames(1);
    return *object->GetComponent<LevelChooser>();
  }
  void Reach(int level) {
    GameProgressManager::SaveLevelProgress(level, 1);
    GameProgressManager::SaveLastLevelPlayed(level, 1);
  }
  GameTestWorld w;
};

TEST_F(LevelChooserTest, TooFewPlacementPointsBuildTheHolesThatFitAndNameTheChooser) {
  LevelChooser& chooser = Built("ShortChooser");
  EXPECT_EQ(chooser.levelButtons.size(), 2u);
  EXPECT_EQ(w.LogCount("There does not seem to be enough levelButtonPlacementTransforms for "
                       "ShortChooser"),
            1u);
  EXPECT_FALSE(chooser.gameObject().activeSelf()) << "a built chooser waits switched off";
  EXPECT_EQ(Built("FullChooser").levelButtons.size(), 3u) << "the closing scene has no hole";
}

// Holes are numbered by their place in the chooser; a level whose scene is missing stays grey
// and a tap on it loads nothing.
TEST_F(LevelChooserTest, AMissingSceneIsGreyAndNeverLoaded) {
  LevelChooser& chooser = Built("FullChooser");
  Reach(2);
  chooser.Show(true);
  w.RunFrames(1);
  ASSERT_EQ(chooser.levelButtons.size(), 3u);
  LevelButton& missing = *chooser.levelButtons[1];
  EXPECT_TRUE(missing.Locked());
  EXPECT_EQ(w.LogCount("The level chooser has no scene E01_999_Nowhere to load"), 1u);
  EXPECT_FALSE(chooser.levelButtons[2]->Locked());
  EXPECT_EQ(chooser.levelButtons[2]->levelNameText->text(), "3");
  missing.button->Press();
  w.RunFrames(3);
  EXPECT_FALSE(SceneManager::Get().IsLoadingOrLoaded("E01_999_Nowhere"));
  EXPECT_EQ(hoistling::LevelLoader::Instance()->CurrentLevelIndex(), -1);
}

struct ProgressCase {
  int reached;
  int expectedCurrentButton;
  int lockedHoles;
};

class LevelChooserProgress : public LevelChooserTest,
                             public ::testing::WithParamInterface<ProgressCase> {};

// Progress at the start, in the middle and past the end of the list: the reached holes open,
// and the mouse waits at the current hole, or at the furthest open one when none is current.
TEST_P(LevelChooserProgress, OpensTheReachedHolesAndPicksACurrentOne) {
  const ProgressCase& c = GetParam();
  LevelChooser& chooser = Built("FullChooser");
  Reach(c.reached);
  chooser.Show(true);
  w.RunFrames(1);
  int locked = 0;
  for (const auto& button : chooser.levelButtons) locked += button->Locked() ? 1 : 0;
  EXPECT_EQ(locked, c.lockedHoles);
  EXPECT_EQ(chooser.currentBtnIndex, c.expectedCurrentButton);
}

INSTANTIATE_TEST_SUITE_P(Reached, LevelChooserProgress,
                         ::testing::Values(ProgressCase{0, 0, 2}, ProgressCase{2, 2, 1},
                                           ProgressCase{9, 2, 1}));

}  // namespace
}  // namespace velbrook::test
