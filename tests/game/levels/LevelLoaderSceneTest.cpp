/*
 * Drives the level loader through key presses and direct calls in a running game, then reads the
 * result from the loaded scenes, the loader's index and the stored progress. Each test begins with
 * the first test level open and its page turned. A level change overlaps: the new scene is loaded
 * beside the old one, which leaves later, so the tests count copies by name and let time run
 * before they look. The parameterized tests at the end check that a refused request leaves list,
 * index and progress as they were.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Prefs.h"
#include "engine/core/loop/SceneManager.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/GameProgressManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::GameProgressManager;
using hoistling::LevelLoader;

int Copies(const std::string& name) {
  int n = 0;
  // The comparison counts as 0 or 1, so n ends as the number of loaded scenes with that name;
  // during a reload that is 2.
  for (Scene* s : SceneManager::Get().loadedScenes()) n += s->name() == name;
  return n;
}

std::string Active() {
  Scene* s = SceneManager::Get().GetActiveScene();
  return s ? s->name() : "";
}

// The first test level opened directly: the game starts around it and it comes back as level 0.
class LevelLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.LoadScene("E10_010_PopUpMeadow", LoadSceneMode::Single);
    ASSERT_TRUE(w.RunUntil(
        [] { return Active() == "E10_010_PopUpMeadow" && LevelLoader::Instance(); }, 600));
    w.RunFor(3);
  }
  LevelLoader& Loader() { return *LevelLoader::Instance(); }
  // Until the page has turned and the previous level is gone.
  void Settle() { w.RunFor(4); }
  GameTestWorld w;
};

TEST_F(LevelLoaderTest, AScenesOwnFlipperFindsItsListAndIndex) {
  EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
  ASSERT_EQ(Loader().levels.size(), Loader().test_levels.size());
  EXPECT_EQ(Loader().levels[0].scene, "E10_010_PopUpMeadow");
}

TEST_F(LevelLoaderTest, NextAndPreviousLoadTheLevelAndRecordProgress) {
  int begins = 0, completions = 0;
  Loader().OnLevelLoadBegin.AddListener([&] { ++begins; });
  Loader().OnLevelLoadCompleted.AddListener([&] { ++completions; });
  w.PressKey(KeyCode::N);
  Settle();
  EXPECT_EQ(Active(), "E10_011_PopUpHarbour");
  EXPECT_EQ(Copies("E10_010_PopUpMeadow"), 0) << "the old level leaves once the new one stands";
  EXPECT_EQ(Loader().CurrentEpisodeNumber, 10);
  // Two records are kept: the highest level reached, which stays at 1 after going back, and the
  // level last played, which returns to 0.
  EXPECT_EQ(GameProgressManager::MaxLevelReached()[10], 1);
  EXPECT_EQ(Prefs::GetInt("LastLevelEp10"), 1);
  w.PressKey(KeyCode::B);
  Settle();
  EXPECT_EQ(Active(), "E10_010_PopUpMeadow");
  EXPECT_EQ(GameProgressManager::MaxLevelReached()[10], 1) << "the reached level never goes down";
  EXPECT_EQ(Prefs::GetInt("LastLevelEp10"), 0);
  EXPECT_EQ(begins, 2);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(w.Logged("LevelLoader failed to prime speaks for ep nr 10"));
}

TEST_F(LevelLoaderTest, ReloadingLoadsASecondCopyAndTheOlderLeavesWhenTheNewerIsActive) {
  // Taken before the reload, while the name still matches a single scene; afterwards it is this
  // pointer that tells the older copy from the newer.
  Scene* older = SceneManager::Get().GetSceneByName("E10_010_PopUpMeadow");
  w.PressKey(KeyCode::M);
  ASSERT_TRUE(w.RunUntil([] { return Copies("E10_010_PopUpMeadow") == 2; }, 60));
  ASSERT_TRUE(w.RunUntil([&] { return !older->isLoaded(); }, 60));
  // Both names are the same here, so the log line is what shows that the active scene passed from
  // one copy to the other.
  EXPECT_TRUE(w.Logged("Scene active, from: E10_010_PopUpMeadow to: E10_010_PopUpMeadow"));
  Settle();
  EXPECT_EQ(Copies("E10_010_PopUpMeadow"), 1);
  EXPECT_EQ(Active(), "E10_010_PopUpMeadow");
}

TEST_F(LevelLoaderTest, NothingBeforeTheFirstOrPastTheLastLevel) {
  Loader().LoadPrevLevel();
  w.RunFrames(5);
  EXPECT_EQ(Active(), "E10_010_PopUpMeadow");
  w.PressKey(KeyCode::N);
  Settle();
  w.PressKey(KeyCode::N);
  Settle();
  ASSERT_EQ(Active(), "E10_012_PopUpCastle");
  // Jumps to the last entry, so the check holds however many levels the list has.
  Loader().SetCurrentLevelIndex(static_cast<int>(Loader().levels.size()) - 1);
  Loader().LoadNextLevel();
  w.RunFrames(5);
  EXPECT_EQ(SceneManager::Get().sceneCount(), 5) << "nothing more was loaded";
}

TEST_F(LevelLoaderTest, FoldingDownUnloadsTheLevelAndLeavesNoneCurrent) {
  bool folded = false;
  Loader().FoldLevelDown([&] { folded = true; });
  ASSERT_TRUE(w.RunUntil([&] { return folded; }, 600));
  w.RunFrames(2);
  EXPECT_EQ(Copies("E10_010_PopUpMeadow"), 0);
  EXPECT_EQ(Loader().CurrentLevelIndex(), -1);
  EXPECT_EQ(Loader().GetCurrentLevel(), nullptr);
}

TEST_F(LevelLoaderTest, TheVKeyFoldsTheLevelDownWithoutACallback) {
  w.PressKey(KeyCode::V);
  w.RunFor(4);
  EXPECT_EQ(Copies("E10_010_PopUpMeadow"), 0);
}

TEST_F(LevelLoaderTest, UnloadAllLevelsUnloadsOnlyLoadedOnes) {
  Loader().UnloadAllLevels();
  w.RunFrames(2);
  EXPECT_EQ(Copies("E10_010_PopUpMeadow"), 0);
  EXPECT_TRUE(SceneManager::Get().GetSceneByName("StaticGameLogic"));
}

TEST_F(LevelLoaderTest, AnEpisodeOutsideTheTableKeepsTheListAndSaysSo) {
  size_t before = Loader().levels.size();
  // Index 0 exists in the current list, so the episode alone is the reason for the refusal.
  Loader().LoadLevel(0, 12);
  w.RunFrames(2);
  EXPECT_TRUE(w.Logged("episode 12 is not available"));
  EXPECT_EQ(Loader().levels.size(), before);
}

// Stands for the first index past the level list being played, which grows with the test list.
constexpr int kPastTheList = -1000;

struct BadRequest {
  int index;
  // 0 leaves the episode to the loader; the test expects it to be reported as 10.
  int episode;
};

class LevelLoaderBadIndexTest : public LevelLoaderTest,
                                public ::testing::WithParamInterface<BadRequest> {};

// A level that does not exist is refused before anything changes: the level being played keeps
// going, nothing is announced, and no impossible level is stored as reached or played.
TEST_P(LevelLoaderBadIndexTest, IsRefusedBeforeAnythingChanges) {
  BadRequest bad = GetParam();
  // The parameters are built before there is a loader to ask for its list size, so the marker is
  // replaced here. With three levels it would become 3, the first index that does not exist.
  if (bad.index == kPastTheList) bad.index = static_cast<int>(Loader().levels.size());
  int begins = 0;
  Loader().OnLevelLoadBegin.AddListener([&] { ++begins; });
  int episodeBefore = Loader().CurrentEpisodeNumber;
  std::vector<std::string> listBefore;
  for (const auto& level : Loader().levels) listBefore.push_back(level.scene);
  Loader().LoadLevel(bad.index, bad.episode);
  w.RunFor(2);
  EXPECT_TRUE(w.Logged(fmt::format("LevelLoader has no level {} in episode {}", bad.index,
                                   bad.episode == 0 ? 10 : bad.episode)));
  EXPECT_EQ(begins, 0);
  EXPECT_EQ(Active(), "E10_010_PopUpMeadow");
  EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
  EXPECT_EQ(Loader().CurrentEpisodeNumber, episodeBefore);
  std::vector<std::string> listAfter;
  for (const auto& level : Loader().levels) listAfter.push_back(level.scene);
  EXPECT_EQ(listAfter, listBefore);
  for (int episode : {1, 10}) {
    EXPECT_EQ(GameProgressManager::MaxLevelReached()[episode], 0) << "episode " << episode;
    EXPECT_EQ(Prefs::GetInt("LevelReachedEp" + std::to_string(episode)), 0);
  }
}

// -2 lies below the -1 that means no level, 40 is past the end of the episode in play, and {9, 1}
// names another episode, so a switch of list made before the index is checked would show.
INSTANTIATE_TEST_SUITE_P(Requests, LevelLoaderBadIndexTest,
                         ::testing::Values(BadRequest{kPastTheList, 0}, BadRequest{-2, 0},
                                           BadRequest{40, 10}, BadRequest{9, 1}));

}  // namespace
}  // namespace velbrook::test
