#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/Bitmap.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

std::string EpisodeTwoSolution(const std::string& name) {
  return std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + name + ".json";
}

// Frame of the first sound whose clip name contains `clip`, or -1.
int64_t FirstFrameOf(const ProgramRun& run, const std::string& clip) {
  for (const Json& sound : run.report.value("sounds", Json::array()))
    if (sound.value("clip", "").find(clip) != std::string::npos)
      return sound.value("frame", int64_t{0});
  return -1;
}

struct EpisodeTwoCase {
  std::string level;
  std::string solution;
  std::string outroClip;
  int seconds;
  // The script throws or drops a load out of the play area, which must pop back in first.
  bool throwsAway = false;
};

class EpisodeTwoLevel : public testing::TestWithParam<EpisodeTwoCase> {};

// A level opened first is won by its scripted touches: its goal completes, the mouse speaks its
// closing line and the closing cutscene starts. A clumsy script's lost load comes back first; a
// tidy one loses nothing.
TEST_P(EpisodeTwoLevel, ItsSolutionWinsIt) {
  const EpisodeTwoCase& c = GetParam();
  Json script = ReadJson(EpisodeTwoSolution(c.solution));
  ProgramRun run = RunLevel(c.level, script, "--seconds " + std::to_string(c.seconds));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("ProgressManager not set"), std::string::npos) << run.output;
  int64_t outro = FirstFrameOf(run, c.outroClip);
  EXPECT_GE(outro, 0) << run.output;
  int64_t back = FirstFrameOf(run, "pop");
  bool cameBackBeforeTheWin = back >= 0 && back < outro;
  EXPECT_EQ(cameBackBeforeTheWin, c.throwsAway) << "first load put back at frame " << back;
}

const EpisodeTwoCase kSolutions[] = {
    {"E02_001_CratesInTheBox", "E02_001_CratesInTheBox", "E02_L1_outro", 23},
    {"E02_001_CratesInTheBox", "E02_001_CratesInTheBox_Clumsy", "E02_L1_outro", 24, true},
    {"E02_002_WreckingBallRescue", "E02_002_WreckingBallRescue", "E02_L2_outro", 12},
    {"E02_003_MagnetMagic", "E02_003_MagnetMagic", "E02_L3_outro", 13},
    {"E02_003_MagnetMagic", "E02_003_MagnetMagic_Clumsy", "E02_L3_outro", 20, true},
    {"E02_004_ScrapPileRescue", "E02_004_ScrapPileRescue", "E02_L4_outro", 13},
    {"E02_004_ScrapPileRescue", "E02_004_ScrapPileRescue_Clumsy", "E02_L4_outro", 24},
    {"E02_005_GutterOnTheStand", "E02_005_GutterOnTheStand", "E02_L5_outro", 16},
    {"E02_005_GutterOnTheStand", "E02_005_GutterOnTheStand_Clumsy", "E02_L5_outro", 25, true},
    {"E02_006_CrateShelf", "E02_006_CrateShelf", "E02_L6_outro", 35},
    {"E02_006_CrateShelf", "E02_006_CrateShelf_Clumsy", "E02_L6_outro", 44, true},
    {"E02_007_UnderThePile", "E02_007_UnderThePile", "E02_L7_outro", 28},
    {"E02_007_UnderThePile", "E02_007_UnderThePile_Clumsy", "E02_L7_outro", 39, true},
};

INSTANTIATE_TEST_SUITE_P(Levels, EpisodeTwoLevel, testing::ValuesIn(kSolutions),
                         [](const testing::TestParamInfo<EpisodeTwoCase>& info) {
                           return info.param.solution;
                         });

// Arriving through the mousehole from the gutter level, the crate shelf's page stands its
// scenery up once the gutter level's closing line has been said.
TEST(EpisodeTwo, TheCrateShelfsPageStandsUpAsItArrives) {
  Json script = ReadJson(EpisodeTwoSolution("E02_005_GutterOnTheStand"));
  ProgramRun run = RunLevel("E02_005_GutterOnTheStand", script, "--seconds 22");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Scene active, from: E02_005_GutterOnTheStand to: E02_006_CrateShelf"),
            std::string::npos)
      << run.output;
  int64_t outro = FirstFrameOf(run, "E02_L5_outro");
  ASSERT_GE(outro, 0) << run.output;
  EXPECT_GT(FirstFrameOf(run, "flip_basic_up"), outro);
  EXPECT_GT(FirstFrameOf(run, "flip_move_up"), outro);
}

// Pixels of `frame` within a few steps of `colour` in every channel.
int PixelsNear(const engine::Bitmap& frame, engine::Color32 colour) {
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

struct LevelLook {
  std::string level;
  engine::Color32 goal;
  int goalPixels;
};

void PrintTo(const LevelLook& look, std::ostream* os) {
  *os << look.level;
}

class EpisodeTwoScreenshot : public testing::TestWithParam<LevelLook> {};

// Five seconds in, once the intro has handed over, the level shows its crane (the cab's and
// arm's yellow), its mouse (its fur) and its goal in the goal's own colour.
TEST_P(EpisodeTwoScreenshot, ShowsTheCraneTheMouseAndTheGoal) {
  const LevelLook& look = GetParam();
  TempFolder folder;
  const std::string& dir = folder.Path();
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames 300 --scene " +
                        look.level + " --screenshot-every 300 --screenshot-dir " + dir +
                        " --data-dir " + dir + " > " + dir + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  std::string error;
  auto frame = engine::Bitmap::LoadPng(dir + "/frame_000300.png", error);
  ASSERT_TRUE(frame) << error;
  EXPECT_GT(PixelsNear(*frame, {0xff, 0xc2, 0x3a, 255}), 2000) << "no crane in the screenshot";
  EXPECT_GT(PixelsNear(*frame, {0xbd, 0xb5, 0xd0, 255}), 500) << "no mouse in the screenshot";
  EXPECT_GT(PixelsNear(*frame, look.goal), look.goalPixels) << "no goal in the screenshot";
}

// The scrap pile's grey, the gutter stand's orange, the crate box's wooden sides.
const LevelLook kLooks[] = {
    {"E02_004_ScrapPileRescue", {0x9a, 0xa3, 0xad, 255}, 1000},
    {"E02_005_GutterOnTheStand", {0xd9, 0x77, 0x4a, 255}, 1000},
    {"E02_006_CrateShelf", {0xc9, 0x8a, 0x4b, 255}, 1000},
    {"E02_007_UnderThePile", {0x9a, 0xa3, 0xad, 255}, 1000},
};

INSTANTIATE_TEST_SUITE_P(Levels, EpisodeTwoScreenshot, testing::ValuesIn(kLooks),
                         [](const testing::TestParamInfo<LevelLook>& info) {
                           return info.param.level;
                         });

}  // namespace
}  // namespace velbrook::test
