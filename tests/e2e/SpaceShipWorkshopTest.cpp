#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/e2e/WorkshopRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

const std::string kSpaceShipWorkshop = "E04_200_BuildSpaceShip";
// The solution's frame at which the hammer has settled on the nose's nail, raised to strike.
constexpr int kHammerOnNailFrame = 1140;

struct SpaceShipCase {
  const char* name;
  const char* collectibles;
};

class SpaceShipWorkshop : public testing::TestWithParam<SpaceShipCase> {};

// Played by touch, whether the file lists the parts (in any case), is missing, or cannot be
// read: a fin dropped on the floor flies home, three parts stick on the hull, the hammer is let
// go over each in turn and three taps drive each nail in, and the finish lever saves the
// spaceship and leads on.
TEST_P(SpaceShipWorkshop, IsBuiltNailedAndSaved) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  ProgramOutput run =
      RunWorkshopScene(kSpaceShipWorkshop, dir, GetParam().collectibles, kHammerOnNailFrame);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("FINISH ASSEMBLY"), std::string::npos) << run.output;

  Json saved = ReadJson(dir + "/spaceShip_creation.json");
  EXPECT_EQ(saved["attachedObjects"], Json({"ship_nose", "ship_window", "ship_engine"}));

  Json report = ReadJson(dir + "/report.json");
  std::vector<std::string> sounds = SoundsStarted(report);
  auto count = [&](const char* clip) { return std::count(sounds.begin(), sounds.end(), clip); };
  EXPECT_GE(count("crate_bump"), 1) << "the dropped fin never arrived home";
  EXPECT_EQ(count("tool_hammer"), 9) << "three blows on each of three nails";
  EXPECT_GE(count("ship_intro"), 1) << "the workshop never said what to do";
  EXPECT_EQ(count("tool_click_long"), 1) << "the first press of the tool button explains it";
  EXPECT_EQ(count("ship_done"), 1) << "the last fixed joint is not praised";
  const std::string next = LevelAfter(kSpaceShipWorkshop);
  ASSERT_FALSE(next.empty()) << "the workshop leads nowhere";
  EXPECT_NE(run.output.find("Scene active, from: " + kSpaceShipWorkshop + " to: " + next),
            std::string::npos)
      << run.output;

  auto shot = WorkshopShot(dir, kHammerOnNailFrame);
  ASSERT_TRUE(shot);
  EXPECT_GT(PixelsNear(*shot, {0xe6, 0xe9, 0xf2, 255}), 20000) << "no hull";
  EXPECT_GT(PixelsNear(*shot, {0xf2, 0x6b, 0x5b, 255}), 1500) << "no nose";
  EXPECT_GT(PixelsNear(*shot, {0xd4, 0xa3, 0x73, 255}), 1000) << "no hammer";
}

INSTANTIATE_TEST_SUITE_P(
    CollectibleFiles, SpaceShipWorkshop,
    testing::Values(SpaceShipCase{"EveryPartCollected",
                                  R"({"collectedLists_ep4":["Ship_Nose","ship_window",
                                      "SHIP_ENGINE","ship_fin"]})"},
                    SpaceShipCase{"NoFile", ""}, SpaceShipCase{"UnreadableFile", "{ not json"}),
    [](const testing::TestParamInfo<SpaceShipCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbrook::test
