#include <gtest/gtest.h>

#include <cstdlib>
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

const std::string kTeamWork = "E05_003_TeamWork";

Json EpisodeFiveSolution(const std::string& level) {
  return ReadJson(std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + level + ".json");
}

bool EpisodeFivePlayed(const ProgramRun& run, const std::string& clip) {
  for (const Json& sound : run.report.value("sounds", Json::array()))
    if (sound.value("clip", "") == clip) return true;
  return false;
}

int EpisodeFiveStoredInt(const ProgramRun& run, const std::string& key) {
  return run.prefs.value(key, Json::object()).value("int", 0);
}

// The crane pulls the elastic back and lets go: she flies through the level's marshmallow, which
// is stored as picked, comes to rest at her flag, and the closing cutscene ends the level.
TEST(EpisodeFive, TheTeamWorkSolutionLaunchesHerThroughTheMarshmallowToHerFlag) {
  ProgramRun run = RunLevel(kTeamWork, EpisodeFiveSolution(kTeamWork), "--seconds 16");
  ASSERT_EQ(run.status, 0) << run.output;
  size_t launched = run.output.find("Vuraduzid launched by Elastic");
  ASSERT_NE(launched, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Marshmallow picked: " + kTeamWork, launched), std::string::npos)
      << run.output;
  EXPECT_EQ(EpisodeFiveStoredInt(run, kTeamWork), 1);
  EXPECT_TRUE(EpisodeFivePlayed(run, "E05_send_off")) << "her send-off line";
  EXPECT_TRUE(EpisodeFivePlayed(run, "jingle_collect")) << "she never reached her flag\n"
                                                        << run.output;
  EXPECT_NE(run.output.find("Scene active, from: " + kTeamWork), std::string::npos) << run.output;
}

// Without the crane's pull she stays in the elastic and the level stays.
TEST(EpisodeFive, TheTeamWorkLevelIsNotWonWithoutTheLaunch) {
  ProgramRun run = RunLevel(kTeamWork, Json{{"events", Json::array()}}, "--seconds 12");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("Vuraduzid launched"), std::string::npos) << run.output;
  EXPECT_EQ(EpisodeFiveStoredInt(run, kTeamWork), 0);
  EXPECT_EQ(run.report.value("activeScene", ""), kTeamWork);
}

// A level won by one of its scripted solutions: every marshmallow the level holds is picked and
// stored under its key, and the closing cutscene carries the mouse on into the next scene.
struct CoopWin {
  std::string level;
  std::string solution;
  std::vector<std::string> marshmallows;
  int seconds;
  std::string next;
};

void PrintTo(const CoopWin& win, std::ostream* os) {
  *os << win.solution;
}

class EpisodeFiveWin : public testing::TestWithParam<CoopWin> {};

// Runs the program headless in `data`, which the test keeps, so a second run starts where the
// first one quit.
ProgramOutput RunKeepingData(const TempFolder& data, const std::string& level, const Json& script,
                             int seconds) {
  std::string scriptFile = data / "script.json";
  EXPECT_TRUE(engine::Files::WriteAllText(scriptFile, script.dump()));
  return RunProgram("--headless --log --seconds " + std::to_string(seconds) + " --scene " + level +
                    " --data-dir " + data.Path() + " --script " + scriptFile);
}

int StoredInt(const TempFolder& data, const std::string& key) {
  Json prefs = ReadJson(data.Path() + "/prefs/prefs.json");
  return prefs.value(key, Json::object()).value("int", 0);
}

// The marshmallows are read back from the store at the next start: a second run, which saves the
// store again on quitting, keeps every one of them.
TEST_P(EpisodeFiveWin, ItsSolutionWinsItAndItsMarshmallowsAreKeptAfterARestart) {
  const CoopWin& win = GetParam();
  TempFolder data;
  ProgramOutput run =
      RunKeepingData(data, win.level, EpisodeFiveSolution(win.solution), win.seconds);
  ASSERT_EQ(run.status, 0) << run.output;
  for (const std::string& key : win.marshmallows) {
    EXPECT_NE(run.output.find("Marshmallow picked: " + key + "\n"), std::string::npos)
        << key << "\n"
        << run.output;
  }
  EXPECT_NE(run.output.find("Scene active, from: " + win.level + " to: " + win.next),
            std::string::npos)
      << run.output;

  ProgramOutput again = RunKeepingData(data, win.level, Json{{"events", Json::array()}}, 4);
  ASSERT_EQ(again.status, 0) << again.output;
  for (const std::string& key : win.marshmallows) EXPECT_EQ(StoredInt(data, key), 1) << key;
}

const std::string kGateLevel = "E05_005_StrengthenCooperation";
const std::string kJumpLevel = "E05_006_DorizavedJump";
// The last level of the three leads back to the menu for now.
const std::string kMenuScene = "mainScene";
const std::vector<std::string> kStaircaseMarshmallows = {"E05_004_BuildStaircase",
                                                         "E05_004_BuildStaircase2"};
const std::vector<std::string> kGateMarshmallows = {"E05_005_StrengthenCooperation",
                                                    "E05_005_StrengthenCooperation2"};
const std::vector<std::string> kJumpMarshmallows = {"E05_006_DorizavedJump",
                                                    "E05_006_DorizavedJump2"};

INSTANTIATE_TEST_SUITE_P(
    Levels, EpisodeFiveWin,
    testing::Values(CoopWin{"E05_004_BuildStaircase", "E05_004_BuildStaircase",
                            kStaircaseMarshmallows, 36, kGateLevel},
                    CoopWin{"E05_004_BuildStaircase", "E05_004_BuildStaircase_Clumsy",
                            kStaircaseMarshmallows, 36, kGateLevel},
                    CoopWin{"E05_005_StrengthenCooperation", "E05_005_StrengthenCooperation",
                            kGateMarshmallows, 26, kJumpLevel},
                    CoopWin{"E05_005_StrengthenCooperation", "E05_005_StrengthenCooperation_Clumsy",
                            kGateMarshmallows, 44, kJumpLevel},
                    CoopWin{"E05_006_DorizavedJump", "E05_006_DorizavedJump", kJumpMarshmallows, 24,
                            kMenuScene},
                    CoopWin{"E05_006_DorizavedJump", "E05_006_DorizavedJump_Clumsy",
                            kJumpMarshmallows, 34, kMenuScene}),
    [](const testing::TestParamInfo<CoopWin>& info) { return info.param.solution; });

// Pixels of `frame` within a few steps of `colour` in every channel.
int NearColour(const engine::Bitmap& frame, engine::Color32 colour) {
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

class EpisodeFiveScreenshot : public testing::TestWithParam<std::string> {};

// Once the intro has handed over, the level shows its crane (the arm's yellow) and her (her
// teal dress) and its marshmallows.
TEST_P(EpisodeFiveScreenshot, ShowsTheCraneHerAndTheMarshmallows) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames 420 --scene " +
                        GetParam() + " --screenshot-every 420 --screenshot-dir " + dir +
                        " --data-dir " + dir + " > " + dir + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  std::string error;
  auto frame = engine::Bitmap::LoadPng(dir + "/frame_000420.png", error);
  ASSERT_TRUE(frame) << error;
  EXPECT_GT(NearColour(*frame, {0xff, 0xc2, 0x3a, 255}), 2000) << "no crane in the screenshot";
  EXPECT_GT(NearColour(*frame, {0x3f, 0xb8, 0xa8, 255}), 300) << "she is not in the screenshot";
  EXPECT_GT(NearColour(*frame, {0xff, 0xf4, 0xf8, 255}), 100) << "no marshmallow in the screenshot";
}

INSTANTIATE_TEST_SUITE_P(Levels, EpisodeFiveScreenshot,
                         testing::Values("E05_004_BuildStaircase", "E05_005_StrengthenCooperation",
                                         "E05_006_DorizavedJump"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace velbrook::test
