#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/Bitmap.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

const std::string kWorkshop = "E01_006_RobotWorkshop";
// The solution's frame at which the robot hangs complete and the screwdriver has risen.
constexpr int kToolUpFrame = 1350;

// A headless run of the workshop from its solution, with `collectibles` (unless empty) as the
// collectible save file, kept in `dir` with its screenshots.
ProgramOutput RunWorkshop(const std::string& dir, const std::string& collectibles) {
  if (!collectibles.empty()) {
    EXPECT_TRUE(engine::Files::WriteAllText(dir + "/collectibleSaveObject.json", collectibles));
  }
  std::string solution =
      std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + kWorkshop + ".json";
  return RunProgram("--headless --log --seconds 32 --scene " + kWorkshop + " --data-dir " + dir +
                    " --script " + solution + " --screenshot-every " +
                    std::to_string(kToolUpFrame) + " --screenshot-dir " + dir);
}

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

struct Case {
  const char* name;
  const char* collectibles;
};

class RobotWorkshop : public testing::TestWithParam<Case> {};

// Played by touch, whether the file lists every part (in any case), is missing, or cannot be
// read: a wheel dropped on the floor flies home, the arm taken off and put back again, five
// parts hang in a tree on the stand, the screwdriver fixes every joint and the finish lever
// saves the robot.
TEST_P(RobotWorkshop, IsBuiltScrewedAndSaved) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  ProgramOutput run = RunWorkshop(dir, GetParam().collectibles);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("FINISH ASSEMBLY"), std::string::npos) << run.output;

  Json saved = ReadJson(dir + "/scrapfriend_creation.json");
  EXPECT_EQ(saved["attachedObjects"],
            Json({"scrap_body", "scrap_head", "scrap_arm", "scrap_spring", "scrap_wheel"}));
  EXPECT_EQ(saved["connectedBodyNames"],
            Json({"RootJoint", "scrap_body", "scrap_body", "scrap_body", "scrap_body"}));
  EXPECT_EQ(saved["currentConnectedHingeName"],
            Json({"BaseSocket", "Socket_Head", "Socket_ArmL", "Socket_LegL", "Socket_ArmR"}));

  std::string error;
  auto frame =
      engine::Bitmap::LoadPng(dir + "/frame_00" + std::to_string(kToolUpFrame) + ".png", error);
  ASSERT_TRUE(frame) << error;
  EXPECT_GT(CountNear(*frame, {0x8f, 0xb8, 0xde, 255}), 3000) << "no robot body";
  EXPECT_GT(CountNear(*frame, {0xc7, 0xa4, 0xe0, 255}), 2000) << "no robot head";
  EXPECT_GT(CountNear(*frame, {0xf2, 0x6b, 0x5b, 255}), 1000) << "no screwdriver";
}

INSTANTIATE_TEST_SUITE_P(
    CollectibleFiles, RobotWorkshop,
    testing::Values(
        Case{"EveryPartCollected",
             R"({"collectedLists_ep1":["Scrap_Head","scrap_arm","scrap_spring","SCRAP_WHEEL"]})"},
        Case{"NoFile", ""}, Case{"UnreadableFile", "{ not json"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Only what was collected lies out, besides the body every robot needs: with the head and the arm
// collected the spring leg and the wheel stay in the pile, so the robot cannot take them (the
// body's buttons show a few pixels of their colours).
TEST(RobotWorkshopPiles, OfferOnlyTheCollectedParts) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  ASSERT_TRUE(engine::Files::WriteAllText(
      dir + "/collectibleSaveObject.json",
      R"({"collectedLists_ep1":["scrap_head","scrap_arm"],"collectedLists_ep2":["scrap_spring"]})"));
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames 300 --scene " +
                        kWorkshop + " --screenshot-every 300 --screenshot-dir " + dir +
                        " --data-dir " + dir + " > " + dir + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  std::string error;
  auto frame = engine::Bitmap::LoadPng(dir + "/frame_000300.png", error);
  ASSERT_TRUE(frame) << error;
  EXPECT_GT(CountNear(*frame, {0x8f, 0xb8, 0xde, 255}), 3000) << "no robot body";
  EXPECT_GT(CountNear(*frame, {0xf2, 0xa6, 0x5a, 255}), 500) << "no arm";
  EXPECT_LT(CountNear(*frame, {0x7b, 0xc9, 0x6f, 255}), 300) << "the spring leg lies out";
  EXPECT_LT(CountNear(*frame, {0x5d, 0x5d, 0x6e, 255}), 300) << "the wheel lies out";
}

}  // namespace
}  // namespace velbrook::test
