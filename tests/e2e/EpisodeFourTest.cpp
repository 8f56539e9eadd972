#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/Bitmap.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test::episode_four {
namespace {

using engine::Json;

std::string SolutionFile(const std::string& name) {
  return std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + name + ".json";
}

std::vector<uint64_t> FramesOfSound(const ProgramRun& run, const std::string& clip) {
  std::vector<uint64_t> frames;
  for (const Json& sound : run.report.value("sounds", Json::array()))
    if (sound.value("clip", "") == clip) frames.push_back(sound["frame"].get<uint64_t>());
  return frames;
}

// Frames of the page-turn sounds that end in `end` ("_up" or "_down").
std::vector<uint64_t> FramesOfFlips(const ProgramRun& run, const std::string& end) {
  std::vector<uint64_t> frames;
  for (const Json& sound : run.report.value("sounds", Json::array())) {
    std::string clip = sound.value("clip", "");
    if (clip.rfind("flip_", 0) == 0 && clip.size() > end.size() &&
        clip.compare(clip.size() - end.size(), end.size(), end) == 0)
      frames.push_back(sound["frame"].get<uint64_t>());
  }
  return frames;
}

struct WinCase {
  std::string level;
  std::string solution;
  // The level the mousehole leads into; empty for the last level made so far.
  std::string next;
  // The level's number in its spoken lines ("E04_L<n>_intro").
  int number;
  int seconds;
  // Whether the script throws something out of reach, which must pop back before the win.
  bool throwsAway = false;
};

void PrintTo(const WinCase& c, std::ostream* os) {
  *os << c.solution;
}

class EpisodeFourLevel : public testing::TestWithParam<WinCase> {};

// A level opened first is won by its scripted touches, careful or clumsy (things thrown off the
// screen, dropped and dragged wildly): the mouse says what to do before the crane is handed over
// and praises the child once at the win, and the mousehole leads into the next level, which
// becomes the level reached. The page pops up before the hand-over and folds down after the win.
TEST_P(EpisodeFourLevel, ItsTouchesWinItAndThePageTurns) {
  const WinCase& c = GetParam();
  Json script = ReadJson(SolutionFile(c.solution));
  ProgramRun run = RunLevel(c.level, script, "--seconds " + std::to_string(c.seconds));
  ASSERT_EQ(run.status, 0) << run.output;
  std::string line = "E04_L" + std::to_string(c.number) + "_";
  std::vector<uint64_t> outro = FramesOfSound(run, line + "outro");
  ASSERT_EQ(outro.size(), 1u) << c.level << " was not won\n" << run.output;
  if (c.throwsAway) {
    std::vector<uint64_t> pops = FramesOfSound(run, "pop");
    ASSERT_FALSE(pops.empty()) << "nothing thrown away came back";
    EXPECT_LT(pops.front(), outro[0]);
  }
  if (!c.next.empty()) {
    EXPECT_NE(run.output.find("Scene active, from: " + c.level + " to: " + c.next),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.report.value("activeScene", ""), c.next);
    EXPECT_EQ(run.prefs.value("LevelReachedEp4", Json::object()).value("int", -1), c.number);
  }

  std::vector<uint64_t> handOvers = FramesOfSound(run, "crane_unfold");
  ASSERT_FALSE(handOvers.empty());
  std::vector<uint64_t> intro = FramesOfSound(run, line + "intro");
  ASSERT_FALSE(intro.empty()) << line << "intro was not said";
  EXPECT_LT(intro.front(), handOvers.front()) << "the intro line comes after the hand-over";
  std::vector<uint64_t> ups = FramesOfFlips(run, "_up");
  ASSERT_FALSE(ups.empty()) << "nothing stood up";
  EXPECT_LT(ups.front(), handOvers.front());
  if (c.next.empty()) return;
  std::vector<uint64_t> downs = FramesOfFlips(run, "_down");
  EXPECT_TRUE(std::any_of(downs.begin(), downs.end(), [&](uint64_t f) { return f > outro[0]; }))
      << "the won page did not fold down";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, EpisodeFourLevel,
    testing::Values(
        WinCase{"E04_001_LaunchPad", "E04_001_LaunchPad", "E04_002_FuelForTheRocket", 1, 16},
        WinCase{"E04_001_LaunchPad", "E04_001_LaunchPad_Clumsy", "E04_002_FuelForTheRocket", 1, 30},
        WinCase{"E04_002_FuelForTheRocket", "E04_002_FuelForTheRocket", "E04_003_WallInTheWay", 2,
                18},
        WinCase{"E04_002_FuelForTheRocket", "E04_002_FuelForTheRocket_Clumsy",
                "E04_003_WallInTheWay", 2, 36, true},
        WinCase{"E04_003_WallInTheWay", "E04_003_WallInTheWay", "E04_004_ReadyForLaunch", 3, 14},
        WinCase{"E04_003_WallInTheWay", "E04_003_WallInTheWay_Clumsy", "E04_004_ReadyForLaunch", 3,
                16},
        WinCase{"E04_004_ReadyForLaunch", "E04_004_ReadyForLaunch", "", 4, 30},
        WinCase{"E04_004_ReadyForLaunch", "E04_004_ReadyForLaunch_Clumsy", "", 4, 40, true}),
    [](const testing::TestParamInfo<WinCase>& info) { return info.param.solution; });

// Pixels of `frame` within a few steps of `colour` in every channel.
int CountNear(const engine::Bitmap& frame, engine::Color32 colour) {
  int count = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      engine::Color32 p = frame.GetPixel(x, y);
      if (std::abs(p.r - colour.r) <= 6 && std::abs(p.g - colour.g) <= 6 &&
          std::abs(p.b - colour.b) <= 6)
        ++count;
    }
  }
  return count;
}

struct ShownCase {
  std::string level;
  // A colour only the level's goal shows, and how many of its pixels at least.
  engine::Color32 goal;
  int goalPixels;
};

class EpisodeFourScreenshot : public testing::TestWithParam<ShownCase> {};

// Five seconds in, once the page has popped up and the intro has handed over, the level shows
// its crane (the cab's and arm's yellow), its mouse (its fur), its goal and the mouse's rocket.
TEST_P(EpisodeFourScreenshot, ShowsTheCraneTheMouseTheGoalAndTheRocket) {
  const ShownCase& c = GetParam();
  TempFolder folder;
  const std::string& dir = folder.Path();
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames 300 --scene " + c.level +
                        " --screenshot-every 300 --screenshot-dir " + dir + " --data-dir " + dir +
                        " > " + dir + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  std::string error;
  auto frame = engine::Bitmap::LoadPng(dir + "/frame_000300.png", error);
  ASSERT_TRUE(frame) << error;
  EXPECT_GT(CountNear(*frame, {0xff, 0xc2, 0x3a, 255}), 2000) << "no crane in the screenshot";
  EXPECT_GT(CountNear(*frame, {0xbd, 0xb5, 0xd0, 255}), 500) << "no mouse in the screenshot";
  EXPECT_GT(CountNear(*frame, c.goal), c.goalPixels) << "no goal in the screenshot";
  EXPECT_GT(CountNear(*frame, {0xe8, 0x55, 0x3f, 255}), 300) << "no rocket in the screenshot";
}

// The cheese flag's cheese, the fuel mark's blue and the plank wall's wood.
INSTANTIATE_TEST_SUITE_P(
    Levels, EpisodeFourScreenshot,
    testing::Values(ShownCase{"E04_001_LaunchPad", {0xff, 0xd4, 0x47, 255}, 300},
                    ShownCase{"E04_002_FuelForTheRocket", {0x4f, 0xa3, 0xe0, 255}, 100},
                    ShownCase{"E04_003_WallInTheWay", {0xd9, 0x94, 0x4a, 255}, 300},
                    ShownCase{"E04_004_ReadyForLaunch", {0xff, 0xd4, 0x47, 255}, 300}),
    [](const testing::TestParamInfo<ShownCase>& info) { return info.param.level; });

// Taps the toolbox open and the hammer, with episodes 1 to 3 finished and the fourth level of
// episode 4 reached, then the fourth mouse hole of the chooser that drops in.
Json ToTheFourthHole() {
  Json script = {{"events", Json::array()}};
  const Json taps[] = {{200, 1200, 80}, {500, 640, 171}, {700, 790, 450}, {950, 870, 310}};
  for (const Json& t : taps)
    script["events"].push_back(
        {{"frame", t[0]}, {"type", "tap"}, {"id", 0}, {"x", t[1]}, {"y", t[2]}});
  return script;
}

// The chooser of episode 4 offers its levels: from the toolbox, the hammer opens it, and its
// fourth hole opens the fourth level.
TEST(EpisodeFour, TheHammersChooserOpensItsLevels) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  Json prefs = {{"game_language", {{"string", "English"}}},
                {"ep1Finished", {{"int", 1}}},
                {"ep2Finished", {{"int", 1}}},
                {"ep3Finished", {{"int", 1}}},
                {"LevelReachedEp4", {{"int", 3}}},
                {"LastLevelEp4", {{"int", 3}}}};
  ASSERT_TRUE(engine::Files::CreateDirectories(dir + "/prefs"));
  ASSERT_TRUE(engine::Files::WriteAllText(dir + "/prefs/prefs.json", prefs.dump()));
  ASSERT_TRUE(engine::Files::WriteAllText(dir + "/script.json", ToTheFourthHole().dump()));
  ProgramOutput run = RunProgram("--headless --log --seconds 24 --data-dir " + dir + " --script " +
                                 dir + "/script.json");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Scene active, from: mainScene to: E04_004_ReadyForLaunch"),
            std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace velbrook::test::episode_four
