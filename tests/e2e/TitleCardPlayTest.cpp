/*
 * Starts the built game as a separate headless program and checks which scene it ends in after the
 * title card's play button is tapped. What passes between test and game goes through files in a
 * temporary folder: the preferences are written before the start, and the report is read after the
 * program has exited.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

namespace fs = std::filesystem;

struct PlayCase {
  const char* name;
  const char* storedPrefs;    // the preference file before the run
  const char* expectedLevel;  // the start of its scene name
};

class TitleCardPlay : public testing::TestWithParam<PlayCase> {};

// A normal start, the intro to its end, then the play button on the title card, tapped once
// the card shows (frame 800).
TEST_P(TitleCardPlay, GoesOnAtTheFurthestLevelReachedAndClosesTheIntro) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  fs::create_directories(dir + "/prefs");
  ASSERT_TRUE(engine::Files::WriteAllText(dir + "/prefs/prefs.json", GetParam().storedPrefs));
  std::string report = dir + "/report.json";
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames 1100 --script " +
                        HOISTLING_SOURCE_DIR + "/tests/e2e/title_card_play.json --data-dir " + dir +
                        " --report " + report + " > " + dir + "/out.txt 2>&1";
  // The command sends both output streams to out.txt, so a failed run can show here what the game
  // printed.
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  auto json = engine::ParseJson(engine::Files::ReadAllText(report).value_or(""));
  ASSERT_TRUE(json);
  std::string active = (*json)["activeScene"].get<std::string>();
  // Searching backwards from position 0 can match at the start alone, so this compares a prefix
  // and leaves the rest of the scene's name free.
  EXPECT_EQ(active.rfind(GetParam().expectedLevel, 0), 0u) << active;
  for (const auto& scene : (*json)["scenes"]) EXPECT_NE(scene, "GameIntro");
}

// The stored level counts from zero: 2 leads to E01_003_, and with nothing stored the game starts
// at E01_001_. A number past the end, such as 40, is held at the last level, E01_004_.
INSTANTIATE_TEST_SUITE_P(
    Progress, TitleCardPlay,
    testing::Values(
        PlayCase{"NothingReachedYet", R"({ "game_language": {"string": "English"} })", "E01_001_"},
        PlayCase{"ThirdLevelReached",
                 R"({ "game_language": {"string": "English"}, "LevelReachedEp1": {"int": 2} })",
                 "E01_003_"},
        PlayCase{"ReachedPastTheLastLevel",
                 R"({ "game_language": {"string": "English"}, "LevelReachedEp1": {"int": 40} })",
                 "E01_004_"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbrook::test
