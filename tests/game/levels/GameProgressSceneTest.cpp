/*
 * Checks saved progress from two sides, the static arrays the game reads and the Prefs entries
 * behind them. A test that needs stored values picked up writes them to Prefs before creating the
 * manager, because that is when they are loaded. The last two tests cover wiping: which files and
 * keys go, which stay, and when the wipe refuses to delete at all.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/files/Prefs.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/GameProgressManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

namespace fs = std::filesystem;
using hoistling::GameProgressManager;
using hoistling::Level;
using hoistling::LevelLoader;
using hoistling::PKeys;

TEST(GameProgress, TheReachedLevelNeverGoesDown) {
  GameTestWorld w;
  // Stored before the manager exists, so that it starts from level 5.
  Prefs::SetInt(PKeys::LevelReachedInEpisode[3], 5);
  w.CreateWith<GameProgressManager>("Progress");
  // The arguments are level, then episode. Level 3 is below the stored 5 and changes nothing,
  // while level 6 further down raises both the array and the stored value.
  GameProgressManager::SaveLevelProgress(3, 3);
  EXPECT_EQ(GameProgressManager::MaxLevelReached()[3], 5);
  GameProgressManager::SaveLevelProgress(6, 3);
  EXPECT_EQ(GameProgressManager::MaxLevelReached()[3], 6);
  // The key is spelled out instead of taken from PKeys, so renaming it, which would cut players
  // off from their stored progress, fails here.
  EXPECT_EQ(Prefs::GetInt("LevelReachedEp3"), 6);
}

TEST(GameProgress, AnEpisodeWithoutKeysKeepsNoProgressAndTouchesNoOther) {
  GameTestWorld w;
  w.CreateWith<GameProgressManager>("Progress");
  // One value lies below the first index and one is exactly the count, the first index past the
  // end; unchecked, they would reach outside the per-episode arrays.
  for (int episode : {-1, PKeys::kEpisodeCount, 12}) {
    GameProgressManager::SaveLevelProgress(4, episode);
    GameProgressManager::SaveLastLevelPlayed(4, episode);
    GameProgressManager::SaveEpisodeFinishedStatus(episode);
    GameProgressManager::UnlockEpisode(episode);
    EXPECT_FALSE(GameProgressManager::EpisodeFinishedStatus(episode));
  }
  // Looking at all valid episodes also catches a bad number being clamped or wrapped onto a real
  // one.
  for (int episode = 0; episode < PKeys::kEpisodeCount; ++episode) {
    EXPECT_EQ(GameProgressManager::MaxLevelReached()[episode], 0) << episode;
    EXPECT_EQ(GameProgressManager::LastLevelPlayed()[episode], 0) << episode;
    EXPECT_FALSE(GameProgressManager::EpisodeFinished()[episode]) << episode;
  }
}

// Twelve levels, the last two not in the chooser: the tenth (index 9) is the last shown.
std::vector<Level> TwelveLevels() {
  std::vector<Level> levels(12);
  for (int i = 0; i < 12; ++i) {
    levels[i].scene = "E02_" + std::to_string(i);
    levels[i].InLevelChooser = i < 10;
  }
  return levels;
}

TEST(GameProgress, TheFirstLevelAfterTheLastChooserLevelFinishesTheEpisode) {
  GameTestWorld w;
  LevelLoader& loader = w.CreateWith<LevelLoader>("Loader");
  loader.episode2_levels = TwelveLevels();
  w.CreateWith<GameProgressManager>("Progress");
  // Index 9 is the last level shown in the chooser, and reaching it does not finish the episode;
  // index 10, the one after it, does.
  GameProgressManager::SaveLevelProgress(9, 2, loader.EpisodeFinishingLevel(2));
  EXPECT_FALSE(GameProgressManager::EpisodeFinished()[2]);
  GameProgressManager::SaveLevelProgress(10, 2, loader.EpisodeFinishingLevel(2));
  EXPECT_TRUE(GameProgressManager::EpisodeFinished()[2]);
  EXPECT_EQ(Prefs::GetInt("ep2Finished"), 1);
  // Plants a value that finishing would not write: if the next save stored the flag again, the 7
  // would turn back into 1.
  Prefs::SetInt("ep2Finished", 7);
  GameProgressManager::SaveLevelProgress(11, 2, loader.EpisodeFinishingLevel(2));
  EXPECT_EQ(Prefs::GetInt("ep2Finished"), 7) << "nothing more happens once finished";
}

TEST(GameProgress, CollectiblesAreJoinedOnceAndNotReadBack) {
  {
    GameTestWorld w;
    w.CreateWith<GameProgressManager>("Progress");
    GameProgressManager::SaveCollectible("a");
    GameProgressManager::SaveCollectible("b");
    // The repeated item must not be joined again, so the stored text stays "a,b" and does not
    // become "a,b,a".
    GameProgressManager::SaveCollectible("a");
    EXPECT_EQ(Prefs::GetString(PKeys::CollectedScrapTMP), "a,b");
    EXPECT_TRUE(GameProgressManager::HasCollectibe("a"));
  }
  GameTestWorld restarted;
  restarted.CreateWith<GameProgressManager>("Progress");
  EXPECT_FALSE(GameProgressManager::HasCollectibe("a"));
}

TEST(GameProgress, ItemsAreLoggedAndStored) {
  GameTestWorld w;
  // No manager is created in this test: the static save functions have to work without one.
  GameProgressManager::SaveToolCreated(1);
  GameProgressManager::SaveSpaceShuttleTutorialWatched(2);
  // The scene name is shorter than the key it is stored under, so the save goes through a mapping
  // from level to key and to slot 23. The unknown level after it must simply be let through.
  GameProgressManager::SaveMarshmallow({0, 0, "E06_004_Breaking"});
  GameProgressManager::SaveMarshmallow({0, 0, "NoSuchLevel"});
  EXPECT_TRUE(w.Logged("** Tool 1 is created  **"));
  EXPECT_TRUE(w.Logged("** Tutorial 2 is watched **"));
  EXPECT_TRUE(GameProgressManager::ToolCreated()[1]);
  EXPECT_EQ(Prefs::GetInt("E06_004_BreakingWoodenBeam"), 1);
  EXPECT_TRUE(GameProgressManager::MarshmallowsPicked()[23]);
}

TEST(GameProgress, ClearEverythingWipesProgressAndOnlyTheGamesOwnFiles) {
  GameTestWorld w;
  std::string data = Paths::PersistentDataPath();
  fs::path outside = fs::temp_directory_path() / "hoistling-outside-target.txt";
  Files::WriteAllText(outside.string(), "keep me");
  Files::WriteAllText(data + "/collectibleSaveObject.json", "{}");
  // Has the form of a temporary file left by an interrupted save: a dot, the name of a game file,
  // two numbers and .tmp.
  Files::WriteAllText(data + "/.story_creation.json.4242.7.tmp", "{");
  // Near misses that must survive: two contain a game file's full name with something added, so
  // matching on part of a name would delete them, and one lies in a subfolder, so a recursive wipe
  // would.
  const char* foreign[] = {".bashrc",
                           ".profile",
                           "notes.txt",
                           "collectibleSaveObject.json.bak",
                           ".collectibleSaveObject.json.swp",
                           "sub/keep.json"};
  Files::CreateDirectories(data + "/sub");
  for (const char* name : foreign) Files::WriteAllText(data + "/" + name, "mine");
  // Bears the name of a game file but links outside the folder; the wipe must remove the link and
  // leave its target untouched.
  fs::create_symlink(outside, data + "/intercom_creation.json");
  Prefs::SetInt(PKeys::LevelReachedInEpisode[1], 4);
  Prefs::SetInt(PKeys::Tools[0], 1);
  Prefs::SetString(PKeys::GameLanguage, "French");
  w.CreateWith<GameProgressManager>("Progress");
  // Confirms that the 4 was loaded, so that the 0 after the wipe means it was cleared.
  EXPECT_EQ(GameProgressManager::MaxLevelReached()[1], 4);
  GameProgressManager::ClearEverything();
  EXPECT_EQ(GameProgressManager::MaxLevelReached()[1], 0);
  EXPECT_EQ(Prefs::GetInt("LevelReachedEp1"), 0);
  EXPECT_EQ(Prefs::GetInt("ep5Tool"), 1) << "tool keys keep their stored values";
  EXPECT_EQ(Prefs::GetString("game_language"), "French");
  EXPECT_FALSE(Files::Exists(data + "/collectibleSaveObject.json"));
  EXPECT_FALSE(Files::Exists(data + "/.story_creation.json.4242.7.tmp"));
  EXPECT_FALSE(fs::is_symlink(data + "/intercom_creation.json"));
  EXPECT_EQ(Files::ReadAllText(outside.string()).value_or(""), "keep me");
  for (const char* name : foreign) EXPECT_TRUE(Files::Exists(data + "/" + name)) << name;
  // The target lies outside the data folder, so the test removes it itself.
  fs::remove(outside);
}

TEST(GameProgress, ClearEverythingDeletesNothingInTheHomeFolder) {
  GameTestWorld w;
  std::string home = Paths::PersistentDataPath();
  const char* previous = getenv("HOME");
  // Copied at once, because the text getenv points to may change when setenv is called.
  std::string previousHome = previous ? previous : "";
  // Makes the data folder and the home folder the same place, in which case even the game's own
  // file must be left alone.
  setenv("HOME", home.c_str(), 1);
  Files::WriteAllText(home + "/collectibleSaveObject.json", "{}");
  Files::WriteAllText(home + "/.bashrc", "mine");
  GameProgressManager::ClearEverything();
  // HOME belongs to the whole process, so it is put back for later tests, or removed again if it
  // was not set before.
  previous ? setenv("HOME", previousHome.c_str(), 1) : unsetenv("HOME");
  EXPECT_TRUE(Files::Exists(home + "/collectibleSaveObject.json"));
  EXPECT_TRUE(Files::Exists(home + "/.bashrc"));
  EXPECT_TRUE(w.Logged("it is not a folder of the game's own"));
}

}  // namespace
}  // namespace velbrook::test
