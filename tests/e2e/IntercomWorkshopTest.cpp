#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/files/Files.h"
#include "tests/e2e/WorkshopRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

const std::string kIntercomWorkshop = "E02_200_SetupPhone";
// The solution's frame at which the soldering iron rests on the top place's wires.
constexpr int kIronAtWorkFrame = 1200;

struct IntercomCase {
  const char* name;
  const char* collectibles;
};

class IntercomWorkshop : public testing::TestWithParam<IntercomCase> {};

// Played by touch, whether the file lists the parts (in any case), is missing, or cannot be
// read: a button dropped on the floor flies home, the dial is put into one place and moved to
// another, the three places are filled, the soldering iron joins every place's wires and the
// finish lever saves the intercom and leads on.
TEST_P(IntercomWorkshop, IsBuiltSolderedAndSaved) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  ProgramOutput run =
      RunWorkshopScene(kIntercomWorkshop, dir, GetParam().collectibles, kIronAtWorkFrame);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("FINISH ASSEMBLY"), std::string::npos) << run.output;

  Json saved = ReadJson(dir + "/intercom_creation.json");
  EXPECT_EQ(saved["attachedObjects"],
            Json({"intercom_antenna", "intercom_speaker", "intercom_dial"}));

  Json report = ReadJson(dir + "/report.json");
  std::vector<std::string> sounds = SoundsStarted(report);
  auto count = [&](const char* clip) { return std::count(sounds.begin(), sounds.end(), clip); };
  EXPECT_GE(count("crate_bump"), 1) << "the dropped button never arrived home";
  EXPECT_EQ(count("tool_solder"), 3) << "each place is soldered once";
  EXPECT_GE(count("intercom_intro"), 1) << "the workshop never said what to do";
  EXPECT_EQ(count("tool_click_long"), 1) << "the first press of the tool button explains it";
  EXPECT_EQ(count("intercom_done"), 1) << "the last fixed joint is not praised";
  const std::string next = LevelAfter(kIntercomWorkshop);
  ASSERT_FALSE(next.empty()) << "the workshop leads nowhere";
  EXPECT_NE(run.output.find("Scene active, from: " + kIntercomWorkshop + " to: " + next),
            std::string::npos)
      << run.output;

  auto shot = WorkshopShot(dir, kIronAtWorkFrame);
  ASSERT_TRUE(shot);
  EXPECT_GT(PixelsNear(*shot, {0x9f, 0xd8, 0xc2, 255}), 3000) << "no intercom board";
  EXPECT_GT(PixelsNear(*shot, {0x7f, 0xb2, 0xe5, 255}), 1500) << "no speaker";
  EXPECT_GT(PixelsNear(*shot, {0xe0, 0xa9, 0x3a, 255}), 1500) << "no soldering iron";
}

INSTANTIATE_TEST_SUITE_P(
    CollectibleFiles, IntercomWorkshop,
    testing::Values(IntercomCase{"EveryPartCollected",
                                 R"({"collectedLists_ep2":["Intercom_Speaker","intercom_button",
                         "intercom_dial","INTERCOM_ANTENNA"]})"},
                    IntercomCase{"NoFile", ""}, IntercomCase{"UnreadableFile", "{ not json"}),
    [](const testing::TestParamInfo<IntercomCase>& info) { return std::string(info.param.name); });

// In episode 2 a part lies out only when it was collected in the episode: the speaker and the
// dial fly out, while the button (collected in another episode) and the antenna stay in the pile.
TEST(IntercomWorkshopPiles, OfferOnlyThePartsCollectedInTheEpisode) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  ASSERT_TRUE(
      engine::Files::WriteAllText(dir + "/collectibleSaveObject.json",
                                  R"({"collectedLists_ep2":["intercom_speaker","intercom_dial"],)"
                                  R"("collectedLists_ep1":["intercom_button"]})"));
  ProgramOutput run =
      RunProgram("--headless --frames 300 --scene " + kIntercomWorkshop +
                 " --screenshot-every 300 --screenshot-dir " + dir + " --data-dir " + dir);
  ASSERT_EQ(run.status, 0) << run.output;
  auto shot = WorkshopShot(dir, 300);
  ASSERT_TRUE(shot);
  EXPECT_GT(PixelsNear(*shot, {0x7f, 0xb2, 0xe5, 255}), 1500) << "no speaker";
  EXPECT_GT(PixelsNear(*shot, {0xb5, 0x8b, 0xe0, 255}), 1500) << "no dial";
  EXPECT_LT(PixelsNear(*shot, {0xf2, 0xd1, 0x6b, 255}), 100) << "the button lies out";
  EXPECT_LT(PixelsNear(*shot, {0x8f, 0xd1, 0x7b, 255}), 100) << "the antenna lies out";
}

}  // namespace
}  // namespace velbrook::test
