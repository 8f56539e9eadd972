#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/e2e/WorkshopRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

const std::string kStoryWorkshop = "E03_200_GlueStory";
// The solution's frame at which the glue gun rests on the first picture, with a line of glue
// drawn behind it.
constexpr int kGlueGunAtWorkFrame = 1200;

struct StoryCase {
  const char* name;
  const char* collectibles;
};

class StoryWorkshop : public testing::TestWithParam<StoryCase> {};

// Played by touch, whether the file lists the pictures (in any case), is missing, or cannot be
// read: a key dropped on the floor flies home, the crown is put on one page and moved to the
// other, the three places are filled, the glue gun glues each picture down and draws its glue
// on the page, and the finish lever saves the story and leads on.
TEST_P(StoryWorkshop, IsBuiltGluedAndSaved) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  ProgramOutput run =
      RunWorkshopScene(kStoryWorkshop, dir, GetParam().collectibles, kGlueGunAtWorkFrame);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("FINISH ASSEMBLY"), std::string::npos) << run.output;

  Json saved = ReadJson(dir + "/story_creation.json");
  EXPECT_EQ(saved["attachedObjects"], Json({"story_book", "story_crown", "story_lamp"}));

  Json report = ReadJson(dir + "/report.json");
  std::vector<std::string> sounds = SoundsStarted(report);
  auto count = [&](const char* clip) { return std::count(sounds.begin(), sounds.end(), clip); };
  EXPECT_GE(count("crate_bump"), 1) << "the dropped key never arrived home";
  EXPECT_EQ(count("tool_glue"), 1) << "the gun starts gluing when it is taken";
  EXPECT_GE(count("story_intro"), 1) << "the workshop never said what to do";
  EXPECT_EQ(count("tool_click_long"), 1) << "the first press of the tool button explains it";
  EXPECT_EQ(count("story_done"), 1) << "the last fixed joint is not praised";
  const std::string next = LevelAfter(kStoryWorkshop);
  ASSERT_FALSE(next.empty()) << "the workshop leads nowhere";
  EXPECT_NE(run.output.find("Scene active, from: " + kStoryWorkshop + " to: " + next),
            std::string::npos)
      << run.output;

  auto shot = WorkshopShot(dir, kGlueGunAtWorkFrame);
  ASSERT_TRUE(shot);
  EXPECT_GT(PixelsNear(*shot, {0xff, 0xf4, 0xdc, 255}), 20000) << "no book page";
  EXPECT_GT(PixelsNear(*shot, {0x5b, 0x8f, 0xf2, 255}), 1200) << "no book picture";
  EXPECT_GT(PixelsNear(*shot, {0x4f, 0xb0, 0xc6, 255}), 2500) << "no glue gun";
  EXPECT_GT(PixelsNear(*shot, {0xff, 0xf6, 0xd5, 255}), 2500) << "no glue";
}

INSTANTIATE_TEST_SUITE_P(
    CollectibleFiles, StoryWorkshop,
    testing::Values(StoryCase{"EveryPartCollected",
                              R"({"collectedLists_ep3":["Story_Book","story_crown",
                                  "STORY_LAMP","story_key"]})"},
                    StoryCase{"NoFile", ""}, StoryCase{"UnreadableFile", "{ not json"}),
    [](const testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbrook::test
