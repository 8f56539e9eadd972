#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

const std::string kLevel = "E02_009_RobotLookout";

std::string Solution(const std::string& level) {
  return std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + level + ".json";
}

ProgramOutput RunInLevel(const std::string& dir) {
  return RunProgram("--headless --log --seconds 6 --scene " + kLevel + " --data-dir " + dir);
}

// Each line found after the one before it.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    size_t found = output.find(line, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << output;
    at = found + line.size();
  }
}

// The robot built by touch in the workshop comes back when the program starts again: the same
// five parts, each on the socket it was built on, the whole robot hanging from the hook.
TEST(ScrapFriendCarry, TheRobotBuiltInTheWorkshopHangsFromTheHookInALaterRun) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  const std::string solution =
      std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/E01_006_RobotWorkshop.json";
  ProgramOutput workshop = RunProgram(
      "--headless --log --seconds 32 --scene E01_006_RobotWorkshop"
      " --data-dir " +
      dir + " --script " + solution);
  ASSERT_EQ(workshop.status, 0) << workshop.output;
  ASSERT_TRUE(engine::Files::Exists(dir + "/scrapfriend_creation.json")) << workshop.output;

  ProgramOutput level = RunInLevel(dir);
  ASSERT_EQ(level.status, 0) << level.output;
  ExpectInOrder(level.output, {"Rebuilt scrap_body on BaseSocket of RootJoint",
                               "Rebuilt scrap_head on Socket_Head of scrap_body",
                               "Rebuilt scrap_arm on Socket_ArmL of scrap_body",
                               "Rebuilt scrap_spring on Socket_LegL of scrap_body",
                               "Rebuilt scrap_wheel on Socket_ArmR of scrap_body"});
  EXPECT_NE(level.output.find("Movable_Scrapfriend hangs on the hook"), std::string::npos)
      << level.output;
  EXPECT_EQ(level.output.find("ready-made"), std::string::npos) << level.output;
  EXPECT_FALSE(engine::Files::Exists(dir + "/scrapfriend_creation.json.corrupt"));
}

// A file the loader cannot use is kept aside untouched, and the ready-made robot rides instead.
TEST(ScrapFriendCarry, AnUnusableFileGivesTheReadyMadeRobotAndIsKeptAside) {
  const char* const files[] = {
      "{ not json",
      R"({"attachedObjects":["scrap_body"],"objectPositionsX":[0.1],"objectRot)",
      R"({"attachedObjects":["scrap_body","scrap_head"],"objectPositionsX":[0]})",
  };
  for (const char* file : files) {
    TempFolder folder;
    const std::string path = folder.Path() + "/scrapfriend_creation.json";
    ASSERT_TRUE(engine::Files::WriteAllText(path, file));
    ProgramOutput level = RunInLevel(folder.Path());
    ASSERT_EQ(level.status, 0) << level.output;
    EXPECT_NE(level.output.find("it was kept aside as " + path + ".corrupt"), std::string::npos)
        << level.output;
    EXPECT_EQ(engine::Files::ReadAllText(path + ".corrupt").value_or(""), file);
    EXPECT_FALSE(engine::Files::Exists(path));
    EXPECT_NE(level.output.find("the ready-made one is shown"), std::string::npos) << level.output;
    EXPECT_NE(level.output.find("Movable_Scrapfriend hangs on the hook"), std::string::npos)
        << level.output;
  }
}

struct CarryCase {
  const char* level;
  const char* outroClip;
};

class CarryingLevel : public testing::TestWithParam<CarryCase> {};

// Won by its scripted touches, the level ends with its closing line and the robot on the hook:
// carried onto the hill in one, taken up once the wall is down in the other.
TEST_P(CarryingLevel, IsWonWithTheRobotOnTheHook) {
  const CarryCase& c = GetParam();
  ProgramRun run = RunLevel(c.level, ReadJson(Solution(c.level)), "--seconds 12");
  ASSERT_EQ(run.status, 0) << run.output;
  bool outro = false;
  for (const engine::Json& sound : run.report.value("sounds", engine::Json::array()))
    outro = outro || sound.value("clip", "") == c.outroClip;
  EXPECT_TRUE(outro) << run.output;
  EXPECT_NE(run.output.find("Movable_Scrapfriend hangs on the hook"), std::string::npos)
      << run.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, CarryingLevel,
                         testing::Values(CarryCase{"E02_009_RobotLookout", "E02_L9_outro"},
                                         CarryCase{"E02_002_WreckingBallRescue", "E02_L2_outro"}),
                         [](const testing::TestParamInfo<CarryCase>& info) {
                           return std::string(info.param.level).substr(0, 7);
                         });

}  // namespace
}  // namespace velbrook::test
