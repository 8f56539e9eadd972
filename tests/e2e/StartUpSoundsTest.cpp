#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

// Frames of the taps on the toolbox and on the screwdriver in the script.
constexpr uint64_t kToolboxFrame = 800;
constexpr uint64_t kTapFrame = 1200;

// The first frame, from `from` on, on which `clip` started at a gain above 0, or 0 when it
// never did.
uint64_t FirstHeard(const Json& report, const std::string& clip, uint64_t from = 0) {
  for (const Json& sound : report["sounds"]) {
    if (sound["frame"].get<uint64_t>() < from) continue;
    if (sound["clip"] == clip && sound["gain"].get<double>() > 0) return sound["frame"];
  }
  return 0;
}

// The first frame on which `clip` started at all, or 0.
uint64_t FirstStarted(const Json& report, const std::string& clip) {
  for (const Json& sound : report["sounds"]) {
    if (sound["clip"] == clip) return sound["frame"];
  }
  return 0;
}

// A normal start (the language chosen before) to the main menu, a tap on the toolbox and one on
// the screwdriver: the menu music starts under the loading screen and goes on through the intro,
// the opened toolbox names the tool to play, the tool clicks, and the level brings its own music
// and its intro line.
TEST(StartUpSounds, MusicFromTheLoadingScreenTheToolsNameAClickAndTheLevelsLine) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  std::filesystem::create_directories(dir + "/prefs");
  ASSERT_TRUE(engine::Files::WriteAllText(dir + "/prefs/prefs.json",
                                          R"({ "game_language": {"string": "English"} })"));
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames 1500 --script " +
                        HOISTLING_SOURCE_DIR + "/tests/e2e/menu_to_first_level.json --data-dir " +
                        dir + " --report " + dir + "/report.json > " + dir + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  auto report = engine::ParseJson(engine::Files::ReadAllText(dir + "/report.json").value_or(""));
  ASSERT_TRUE(report);

  uint64_t menuMusic = FirstStarted(*report, "music_loop_menu");
  EXPECT_GT(menuMusic, 0u) << "no music on the loading screen";
  EXPECT_LT(menuMusic, 120u) << "the loading screen is silent for two seconds";
  uint64_t named = FirstHeard(*report, "menu_screwdriver");
  EXPECT_GT(named, kToolboxFrame) << "the opened toolbox does not name the tool to play";
  EXPECT_LT(named, kTapFrame);
  uint64_t click = FirstHeard(*report, "ui_click", kTapFrame);
  EXPECT_GE(click, kTapFrame) << "the tap on the tool makes no click";
  EXPECT_LE(click, kTapFrame + 1);
  EXPECT_GT(FirstStarted(*report, "music_loop_level"), kTapFrame);
  EXPECT_GT(FirstHeard(*report, "E01_L1_intro"), kTapFrame);
  EXPECT_EQ(FirstHeard(*report, "EP1_Primer"), 0u) << "the episode's primer is heard";
}

}  // namespace
}  // namespace velbrook::test
