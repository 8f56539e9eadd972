/*
 * Runs the whole program headless for one scene and one screen size at a time, then judges the
 * borders of the screenshot taken at the run's last frame. The most common colour of the top row
 * serves as the sky, and the side and bottom checks compare pixels against it. The sides may not
 * show sky again below scenery, the bottom row may not show it at all, and no border pixel may be
 * near black. Pixel row 0 is the top of the picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/files/Files.h"
#include "engine/render/Bitmap.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

namespace fs = std::filesystem;
using engine::Bitmap;
using engine::Color32;

// A scene opened first (or the start-up alone), and a frame at which it stands: levels have
// unfolded by then.
struct Shot {
  // Empty starts the program without --scene, so its own start-up sequence is what gets shot.
  const char* scene;
  int frame;
};

// Packs a colour into one comparable number without its alpha: 0x8c, 0xcf, 0xf2 becomes 0x8ccff2.
// Equality is exact, so a shade one step off the sky already counts as scenery.
uint32_t Key(Color32 c) {
  return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

bool IsBlack(Color32 c) {
  return c.r <= 4 && c.g <= 4 && c.b <= 4;
}

// The sky: the colour most of the top row shows.
uint32_t SkyOf(const Bitmap& frame) {
  std::map<uint32_t, int> counts;
  for (int x = 0; x < frame.width(); ++x) ++counts[Key(frame.GetPixel(x, 0))];
  // The map is ordered by key, so on a tie the lowest key wins. The frame needs at least one
  // column, or there is no entry to read.
  return std::max_element(counts.begin(), counts.end(),
                          [](auto& a, auto& b) { return a.second < b.second; })
      ->first;
}

// Going down the lower half of a side of the screen, the sky may only come first: sky under
// scenery means that the scenery ended short of the edge. (Above, things fly by.)
int SkyUnderScenery(const Bitmap& frame, int x, uint32_t sky) {
  // Returns the first offending row, or -1. At height 360 the walk starts at row 180: sky to 200,
  // scenery to 300 and sky again at 301 gives 301. A column that is sky all the way down also
  // gives -1; the bottom row check in the test catches that one.
  bool scenery = false;
  for (int y = frame.height() / 2; y < frame.height(); ++y) {
    bool isSky = Key(frame.GetPixel(x, y)) == sky;
    if (isSky && scenery) return y;
    scenery = scenery || !isSky;
  }
  return -1;
}

using Case = std::tuple<Shot, const char*>;

class ScreenShape : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenShape, SceneryFillsTheScreenToEveryEdge) {
  auto [shot, size] = GetParam();
  std::string scene = shot.scene;
  std::string frames = std::to_string(shot.frame);
  TempFolder folder;
  const std::string& dir = folder.Path();
  // The screenshot interval equals the run length, so the last frame is captured, and its number
  // is the one in the file name read below.
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames " + frames +
                        (scene.empty() ? "" : " --scene " + scene) + " --size " + size +
                        " --screenshot-every " + frames + " --screenshot-dir " + dir +
                        "/shots --data-dir " + dir + " > " + dir + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  std::string error;
  char file[32];
  std::snprintf(file, sizeof file, "/shots/frame_%06d.png", shot.frame);
  auto frame = Bitmap::LoadPng(dir + file, error);
  ASSERT_TRUE(frame) << error;
  // Here the variable names a folder, which must exist. The copy is made before the edge checks,
  // so a picture that fails them is kept too.
  if (const char* keep = std::getenv("HOISTLING_KEEP_SCREENSHOT"))
    fs::copy_file(dir + file, std::string(keep) + "/" + scene + frames + "_" + size + ".png",
                  fs::copy_options::overwrite_existing);

  const int w = frame->width(), h = frame->height();
  const uint32_t sky = SkyOf(*frame);
  EXPECT_EQ(SkyUnderScenery(*frame, 0, sky), -1) << "left edge";
  EXPECT_EQ(SkyUnderScenery(*frame, w - 1, sky), -1) << "right edge";
  // Corner pixels are counted twice in edgeBlack, which does not matter because the expected total
  // is zero.
  int bottomSky = 0, edgeBlack = 0;
  for (int x = 0; x < w; ++x) {
    bottomSky += Key(frame->GetPixel(x, h - 1)) == sky;
    edgeBlack += IsBlack(frame->GetPixel(x, 0)) + IsBlack(frame->GetPixel(x, h - 1));
  }
  for (int y = 0; y < h; ++y)
    edgeBlack += IsBlack(frame->GetPixel(0, y)) + IsBlack(frame->GetPixel(w - 1, y));
  EXPECT_EQ(bottomSky, 0) << "the ground reaches the bottom edge";
  EXPECT_EQ(edgeBlack, 0) << "no bars";
}

// 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(
    Scenes, ScreenShape,
    ::testing::Combine(
        ::testing::Values(Shot{"", 300}, Shot{"", 720}, Shot{"E01_001_MouseGoesHome", 720},
                          Shot{"E01_002_CrateAndCheese", 720}, Shot{"E01_003_PondRescue", 720},
                          Shot{"E01_004_BathTime", 720}, Shot{"E10_001_CraneTest", 720},
                          Shot{"E10_002_CraneObjects", 720}, Shot{"E10_003_WreckingBall", 720},
                          Shot{"E10_010_PopUpMeadow", 720}, Shot{"E10_011_PopUpHarbour", 720},
                          Shot{"E10_012_PopUpCastle", 720}, Shot{"E03_001_UpOnTheRock", 720},
                          Shot{"E03_003_CrateInThePond", 720}, Shot{"E03_005_OverThePond", 720}),
        ::testing::Values("480x360", "480x270", "480x216")),
    [](const auto& info) {
      // Both start-up shots have an empty scene, so the frame number tells them apart: 300 becomes
      // Intro and 720 Menu, giving names such as Intro_480by360.
      const Shot& shot = std::get<0>(info.param);
      std::string size = std::get<1>(info.param);
      std::string scene = *shot.scene ? shot.scene : (shot.frame < 600 ? "Intro" : "Menu");
      return scene + "_" + size.replace(size.find('x'), 1, "by");
    });

}  // namespace
}  // namespace velbrook::test
