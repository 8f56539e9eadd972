#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

// Frame of the tap on the title card's play button in the script.
constexpr uint64_t kTapFrame = 800;

// The first frame on which `clip` started at a gain above 0, or 0 when it never did.
uint64_t FirstHeard(const Json& report, const std::string& clip) {
  for (const Json& sound : report["sounds"]) {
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

// A normal start (the language chosen before) to the title card and a tap on its play button: the
// menu music starts under the loading screen and goes on through the intro, the card greets the
// child, the tap clicks, and the level brings its own music and its intro line.
TEST(StartUpSounds, MusicFromTheLoadingScreenAGreetingAClickAndTheLevelsLine) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  std::filesystem::create_directories(dir + "/prefs");
  ASSERT_TRUE(engine::Files::WriteAllText(dir + "/prefs/prefs.json",
                                          R"({ "game_language": {"string": "English"} })"));
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames 1100 --script " +
                        HOISTLING_SOURCE_DIR + "/tests/e2e/title_card_play.json --data-dir " + dir +
                        " --report " + dir + "/report.json > " + dir + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  auto report = engine::ParseJson(engine::Files::ReadAllText(dir + "/report.json").value_or(""));
  ASSERT_TRUE(report);

  uint64_t menuMusic = FirstStarted(*report, "music_loop_menu");
  EXPECT_GT(menuMusic, 0u) << "no music on the loading screen";
  EXPECT_LT(menuMusic, 120u) << "the loading screen is silent for two seconds";
  uint64_t welcome = FirstHeard(*report, "title_welcome");
  EXPECT_GT(welcome, menuMusic) << "the title card does not greet";
  EXPECT_LT(welcome, kTapFrame);
  uint64_t click = FirstHeard(*report, "ui_click");
  EXPECT_GE(click, kTapFrame) << "the tap on the play button makes no click";
  EXPECT_LE(click, kTapFrame + 1);
  EXPECT_GT(FirstStarted(*report, "music_loop_level"), kTapFrame);
  EXPECT_GT(FirstHeard(*report, "E01_L1_intro"), kTapFrame);
  EXPECT_EQ(FirstHeard(*report, "EP1_Primer"), 0u) << "the episode's primer is heard";
}

}  // namespace
}  // namespace velbrook::test
