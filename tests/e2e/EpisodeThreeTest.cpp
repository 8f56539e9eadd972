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

namespace velbrook::test::episode_three {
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
  std::string outroClip;
  // Index of the level in episode 3's list.
  int index;
  int seconds;
  // Whether the script throws something out of reach, which must pop back before the win.
  bool throwsAway = false;
};

void PrintTo(const WinCase& c, std::ostream* os) {
  *os << c.solution;
}

class EpisodeThreeLevel : public testing::TestWithParam<WinCase> {};

// A level opened first is won by its scripted touches, careful or clumsy (things thrown off the
// screen, dropped and dragged wildly): the mouse says what to do while the level opens and praises
// the child at the win, and the mousehole leads into the next level, whose index becomes the
// level reached. The page turns both ways: the level's props stand up before the crane is handed
// over and lie down as the next level comes.
TEST_P(EpisodeThreeLevel, ItsTouchesWinItAndThePageTurns) {
  const WinCase& c = GetParam();
  Json script = ReadJson(SolutionFile(c.solution));
  ProgramRun run = RunLevel(c.level, script, "--seconds " + std::to_string(c.seconds));
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<uint64_t> outro = FramesOfSound(run, c.outroClip);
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
    EXPECT_EQ(run.prefs.value("LevelReachedEp3", Json::object()).value("int", -1), c.index + 1);
  }

  std::vector<uint64_t> handOvers = FramesOfSound(run, "crane_unfold");
  ASSERT_FALSE(handOvers.empty());
  std::string introClip = c.outroClip.substr(0, c.outroClip.size() - 5) + "intro";
  std::vector<uint64_t> intro = FramesOfSound(run, introClip);
  ASSERT_FALSE(intro.empty()) << introClip << " was not said";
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
    Levels, EpisodeThreeLevel,
    testing::Values(WinCase{"E03_001_UpOnTheRock", "E03_001_UpOnTheRock", "E03_002_CrateOnTheShelf",
                            "E03_L1_outro", 0, 16},
                    WinCase{"E03_001_UpOnTheRock", "E03_001_UpOnTheRock_Clumsy",
                            "E03_002_CrateOnTheShelf", "E03_L1_outro", 0, 36, true},
                    WinCase{"E03_002_CrateOnTheShelf", "E03_002_CrateOnTheShelf",
                            "E03_003_CrateInThePond", "E03_L2_outro", 1, 17},
                    WinCase{"E03_002_CrateOnTheShelf", "E03_002_CrateOnTheShelf_Clumsy",
                            "E03_003_CrateInThePond", "E03_L2_outro", 1, 36, true},
                    WinCase{"E03_003_CrateInThePond", "E03_003_CrateInThePond",
                            "E03_004_KnockDownTheWall", "E03_L3_outro", 2, 18},
                    WinCase{"E03_003_CrateInThePond", "E03_003_CrateInThePond_Clumsy",
                            "E03_004_KnockDownTheWall", "E03_L3_outro", 2, 44, true},
                    WinCase{"E03_004_KnockDownTheWall", "E03_004_KnockDownTheWall",
                            "E03_005_OverThePond", "E03_L4_outro", 3, 14},
                    WinCase{"E03_004_KnockDownTheWall", "E03_004_KnockDownTheWall_Clumsy",
                            "E03_005_OverThePond", "E03_L4_outro", 3, 28, true},
                    WinCase{"E03_005_OverThePond", "E03_005_OverThePond", "E03_006_UpAndAway",
                            "E03_L5_outro", 4, 28},
                    WinCase{"E03_005_OverThePond", "E03_005_OverThePond_Clumsy",
                            "E03_006_UpAndAway", "E03_L5_outro", 4, 52, true},
                    WinCase{"E03_006_UpAndAway", "E03_006_UpAndAway", "", "E03_L6_outro", 5, 27},
                    WinCase{"E03_006_UpAndAway", "E03_006_UpAndAway_Clumsy", "", "E03_L6_outro", 5,
                            38, true}),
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

class EpisodeThreeScreenshot : public testing::TestWithParam<ShownCase> {};

// Five seconds in, once the page has stood up and the intro has handed over, the level shows
// its crane (the cab's and arm's yellow), its mouse (its fur) and its goal.
TEST_P(EpisodeThreeScreenshot, ShowsTheCraneTheMouseAndTheGoal) {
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
}

// The cheese flag's cheese, the crate mark's blue and the plank wall's wood.
INSTANTIATE_TEST_SUITE_P(
    Levels, EpisodeThreeScreenshot,
    testing::Values(ShownCase{"E03_001_UpOnTheRock", {0xff, 0xd4, 0x47, 255}, 300},
                    ShownCase{"E03_002_CrateOnTheShelf", {0x4f, 0xa3, 0xe0, 255}, 100},
                    ShownCase{"E03_003_CrateInThePond", {0x4f, 0xa3, 0xe0, 255}, 100},
                    ShownCase{"E03_004_KnockDownTheWall", {0xd9, 0x94, 0x4a, 255}, 300},
                    ShownCase{"E03_005_OverThePond", {0xff, 0xd4, 0x47, 255}, 300},
                    ShownCase{"E03_006_UpAndAway", {0x4f, 0xa3, 0xe0, 255}, 100}),
    [](const testing::TestParamInfo<ShownCase>& info) { return info.param.level; });

// A crate let go in under the shelf, where the hook cannot take it again, pops back to where it
// started, and only once the hook has let it go.
TEST(EpisodeThree, ACrateLeftUnderTheShelfComesBack) {
  Json script = ReadJson(std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/crate_under_shelf.json");
  ProgramRun run = RunLevel("E03_002_CrateOnTheShelf", script, "--frames 900");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Crate put back by Under Shelf (PuzzleCrate)"), std::string::npos)
      << run.output;
  std::vector<uint64_t> releases = FramesOfSound(run, "hook_release");
  std::vector<uint64_t> pops = FramesOfSound(run, "pop");
  ASSERT_EQ(releases.size(), 1u) << run.output;
  ASSERT_EQ(pops.size(), 1u) << run.output;
  EXPECT_GE(pops[0], releases[0]);
  Json crate;
  for (const Json& tagged : run.report.value("tagged", Json::array()))
    if (tagged.value("tag", "") == "PuzzleCrate") crate = tagged;
  ASSERT_TRUE(crate.contains("position")) << run.report.dump();
  // Its start, 40 units right of the origin where the level lies.
  EXPECT_NEAR(crate["position"][0].get<double>(), 37.6, 0.3);
  EXPECT_NEAR(crate["position"][1].get<double>(), -3.2, 0.3);
}

// Taps the toolbox open and the glue gun, with episodes 1 and 2 finished and the sixth level of
// episode 3 reached, then the sixth mouse hole of the chooser that drops in.
Json ToTheLastHole() {
  Json script = {{"events", Json::array()}};
  const Json taps[] = {{200, 1200, 80}, {500, 640, 171}, {700, 640, 450}, {950, 1150, 320}};
  for (const Json& t : taps)
    script["events"].push_back(
        {{"frame", t[0]}, {"type", "tap"}, {"id", 0}, {"x", t[1]}, {"y", t[2]}});
  return script;
}

// The chooser of episode 3 offers its levels: from the toolbox, the glue gun opens it, and its
// sixth hole opens the sixth level.
TEST(EpisodeThree, TheGlueGunsChooserOpensItsLevels) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  Json prefs = {{"game_language", {{"string", "English"}}},
                {"ep1Finished", {{"int", 1}}},
                {"ep2Finished", {{"int", 1}}},
                {"LevelReachedEp3", {{"int", 5}}},
                {"LastLevelEp3", {{"int", 5}}}};
  ASSERT_TRUE(engine::Files::CreateDirectories(dir + "/prefs"));
  ASSERT_TRUE(engine::Files::WriteAllText(dir + "/prefs/prefs.json", prefs.dump()));
  ASSERT_TRUE(engine::Files::WriteAllText(dir + "/script.json", ToTheLastHole().dump()));
  ProgramOutput run = RunProgram("--headless --log --seconds 24 --data-dir " + dir + " --script " +
                                 dir + "/script.json");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Scene active, from: mainScene to: E03_006_UpAndAway"),
            std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace velbrook::test::episode_three
