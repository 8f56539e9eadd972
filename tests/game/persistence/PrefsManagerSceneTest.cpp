/*
 * Checks how typed preferences reach the shared store and when that store is written to disk.
 * Values are set through static calls that work without any component; the tests about saving also
 * create one, then send an event or run the quit path and read the JSON file back.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Files.h"
#include "engine/core/files/Prefs.h"
#include "game/persistence/PKeys.h"
#include "game/persistence/PrefsManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::PKeys;
using hoistling::PrefsManager;
using Cat = PrefsManager::CATEGORY;

TEST(PrefsManager, BoolsAreIntsAndAbsentKeysGiveTheDefault) {
  GameTestWorld w;
  // Stored as an int under one category and read as a bool under another: the category does not
  // separate keys, and 5 counts as true.
  PrefsManager::SetInt("five", 5, Cat::GAME);
  EXPECT_TRUE(PrefsManager::GetBool("five", false, Cat::DEVICE));
  EXPECT_TRUE(PrefsManager::GetBool("absent", true, Cat::DEVICE));
  PrefsManager::SetBool("flag", true, Cat::DEVICE);
  EXPECT_EQ(Prefs::GetInt("flag"), 1);
}

TEST(PrefsManager, ACategoryOutsideTheEnumerationNeverReachesTheStore) {
  GameTestWorld w;
  auto odd = static_cast<Cat>(7);
  PrefsManager::SetString("k", "v", odd);
  EXPECT_FALSE(Prefs::HasKey("k"));
  // Written directly to the store, so the default returned below shows that the read is refused
  // too, not that the key is missing.
  Prefs::SetString("k", "stored");
  EXPECT_EQ(PrefsManager::GetString("k", "default", odd), "default");
}

TEST(PrefsManager, EpisodeZeroOfTwoTablesIsOneKey) {
  GameTestWorld w;
  Prefs::SetInt(PKeys::LevelReachedInEpisode[0], 4);
  Prefs::SetInt(PKeys::FinishedEpisode[0], 1);
  EXPECT_EQ(PKeys::LevelReachedInEpisode[0], "default");
  // Both tables hold "default" at index 0, so the second write replaced the 4 with 1.
  EXPECT_EQ(Prefs::GetInt("default"), 1);
  EXPECT_EQ(PKeys::LevelReachedInEpisode[3], "LevelReachedEp3");
  EXPECT_EQ(PKeys::LastLevelPlayedInEpisode[0], "LastLevelDefault");
  EXPECT_EQ(PKeys::FinishedEpisode[10], "ep10Finished");
}

struct SaveCase {
  const char* name;
  InputEvent event;
};

class PrefsSavePoints : public ::testing::TestWithParam<SaveCase> {};

TEST_P(PrefsSavePoints, WriteTheStoreToDisk) {
  GameTestWorld w;
  w.CreateWith<PrefsManager>("Prefs");
  w.RunFrames(1);
  PrefsManager::SetString(PKeys::GameLanguage, "English", Cat::DEVICE);
  std::string file = w.dataDir() + "/prefs/prefs.json";
  w.RunFrames(2);
  // Guards the test itself: if the file already existed, finding it after the event would prove
  // nothing.
  EXPECT_FALSE(Files::Exists(file)) << "nothing is written between save points";
  w.Queue(GetParam().event);
  w.RunFrames(1);
  auto text = Files::ReadAllText(file);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"game_language\": {\"string\": \"English\"}"), std::string::npos) << *text;
}

InputEvent FocusLost() {
  InputEvent e;
  e.type = InputEventType::Focus;
  // For a focus event false means lost, whereas a pause event below needs true to mean paused.
  e.flag = false;
  return e;
}
InputEvent Paused() {
  InputEvent e;
  e.type = InputEventType::Pause;
  e.flag = true;
  return e;
}

INSTANTIATE_TEST_SUITE_P(Points, PrefsSavePoints,
                         ::testing::Values(SaveCase{"FocusLost", FocusLost()},
                                           SaveCase{"Paused", Paused()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsManager, QuittingSavesTheStore) {
  GameTestWorld w;
  w.CreateWith<PrefsManager>("Prefs");
  w.RunFrames(1);
  PrefsManager::SetInt("sfx_muted", 1, Cat::DEVICE);
  // Runs the quit path while the world still exists, so its data directory can be read afterwards.
  w.engine().RunQuitPath();
  auto text = Files::ReadAllText(w.dataDir() + "/prefs/prefs.json");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("sfx_muted"), std::string::npos);
}

}  // namespace
}  // namespace velbrook::test
