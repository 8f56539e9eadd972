#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/files/Paths.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 30;

Color32 PixelAt(const Bitmap& frame, int x, int y) {
  return frame.GetPixel(x, frame.height() - 1 - y);
}

bool Near(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Known pixels of the showcase on a 1280x720 screen (72 px per world unit, the origin at the
// centre; the canvas at its reference size), origin at the bottom left.
struct Probe {
  const char* what;
  int x, y;
  Color32 colour;
};

const Probe kProbes[] = {
    {"sky (camera background)", 640, 560, {0x8c, 0xcf, 0xf2, 255}},
    {"sun fill", 640 + 7 * 72, 360 + int(3.6 * 72), {0xff, 0xd9, 0x33, 255}},
    {"inside the mask", 640 + 4 * 72, 360 + 72, {0xe8, 0x42, 0x3f, 255}},
    {"outside the mask, inside its square",
     640 + 4 * 72 + 75,
     360 + 72 + 75,
     {0x2f, 0x6f, 0xd6, 255}},
    {"slider fill", 640 - 100, 48, {0x4c, 0xc2, 0x6a, 255}},
    {"slider back past the value", 640 + 150, 48, {0x3d, 0x2b, 0x4f, 255}},
    {"toggle check", 1280 - 24 - 28, 720 - 24 - 28, {0x4c, 0xc2, 0x6a, 255}},
    {"radial fill, swept part", 1280 - 24 - 48 + 25, 24 + 48 + 10, {0xf2, 0x9e, 0x1a, 255}},
    {"flag cloth", 640 + int(4.3 * 72), 360 + int((-4 + 1.7) * 72), {0xe8, 0x42, 0x3f, 255}},
};

void CheckShowcase(const Bitmap& frame) {
  ASSERT_EQ(frame.width(), 1280);
  ASSERT_EQ(frame.height(), 720);
  for (const Probe& p : kProbes) {
    Color32 got = PixelAt(frame, p.x, p.y);
    EXPECT_TRUE(Near(got, p.colour)) << p.what << " at " << p.x << "," << p.y << " is "
                                     << int(got.r) << "," << int(got.g) << "," << int(got.b);
  }
  // Around the mask the square is blue to the pixel: no seam where its two triangles meet.
  const Color32 blue{0x2f, 0x6f, 0xd6, 255};
  int cx = 640 + 4 * 72, cy = 360 + 72, wrongBlue = 0;
  for (int y = cy - 84; y <= cy + 84; ++y) {
    for (int x = cx - 84; x <= cx + 84; ++x) {
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > 62 * 62)
        wrongBlue += !Near(PixelAt(frame, x, y), blue);
    }
  }
  EXPECT_EQ(wrongBlue, 0);
  // The radial fill leaves its last 30 % (left of the top) empty.
  Color32 unswept = PixelAt(frame, 1280 - 24 - 48 - 25, 24 + 48 + 20);
  EXPECT_FALSE(Near(unswept, {0xf2, 0x9e, 0x1a, 255}));
  // Nothing is missing: no placeholder magenta anywhere.
  int magenta = 0;
  for (int y = 0; y < frame.height(); y += 2)
    for (int x = 0; x < frame.width(); x += 2)
      magenta += PixelAt(frame, x, y) == Color32{255, 0, 255, 255};
  EXPECT_EQ(magenta, 0);
}

TEST(RenderShowcase, HeadlessFrameShowsEveryFacility) {
  TestWorld w;
  w.engine().scenes().RegisterSceneFile(
      "RenderShowcase",
      std::string(HOISTLING_SOURCE_DIR) + "/content/scenes/RenderShowcase.scene.json");
  ASSERT_TRUE(w.LoadScene("RenderShowcase"));
  w.RunFrames(kFrames);
  EXPECT_FALSE(w.Logged("missing"));
  auto frame = w.engine().GetSystem<RenderSystem>()->ReadFrame();
  ASSERT_TRUE(frame);
  if (const char* keep = std::getenv("HOISTLING_KEEP_SCREENSHOT")) frame->SavePng(keep);
  CheckShowcase(*frame);
}

// The program itself, as a player's machine runs it without a window.
TEST(RenderShowcase, ProgramWritesTheScreenshotHeadless) {
  TestWorld w;
  if (w.engine().project().SceneIndex("RenderShowcase") < 0)
    GTEST_SKIP() << "RenderShowcase is not in content/project.json's scene list yet";
  fs::path dir = fs::path(w.dataDir()) / "shots";
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames " +
                        std::to_string(kFrames) + " --scene RenderShowcase --screenshot-every " +
                        std::to_string(kFrames) + " --screenshot-dir " + dir.string() +
                        " --data-dir " + w.dataDir() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string error;
  auto frame = Bitmap::LoadPng((dir / "frame_000030.png").string(), error);
  ASSERT_TRUE(frame) << error;
  CheckShowcase(*frame);
}

}  // namespace
}  // namespace velbrook::test
