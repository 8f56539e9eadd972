#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/files/Files.h"
#include "engine/render/Bitmap.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Bitmap;
using engine::Color32;

// Start-up closes and opens the wipe (loading screen to intro), and so does the intro's end
// (intro to title card), both within this many frames.
constexpr int kFrames = 700;

bool IsBlack(Color32 c) {
  return c.r <= 4 && c.g <= 4 && c.b <= 4;
}

// How a frame looks through the wipe: the black share of its pixels, and whether the picture
// shows through one round hole (no row or column crosses the picture twice).
struct WipeFrame {
  int number;
  double black;
  bool oneHole;
};

int PictureRuns(const Bitmap& frame, int x, int y, int dx, int dy) {
  int runs = 0;
  bool inPicture = false;
  for (; x < frame.width() && y < frame.height(); x += dx, y += dy) {
    bool picture = !IsBlack(frame.GetPixel(x, y));
    runs += picture && !inPicture;
    inPicture = picture;
  }
  return runs;
}

WipeFrame Measure(const Bitmap& frame, int number) {
  long black = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) black += IsBlack(frame.GetPixel(x, y));
  bool oneHole = true;
  for (int y = 0; y < frame.height() && oneHole; ++y) oneHole = PictureRuns(frame, 0, y, 1, 0) <= 1;
  for (int x = 0; x < frame.width() && oneHole; ++x) oneHole = PictureRuns(frame, x, 0, 0, 1) <= 1;
  return {number, double(black) / (double(frame.width()) * frame.height()), oneHole};
}

class MouseholeWipe : public ::testing::TestWithParam<const char*> {};

// A wipe is a run of frames with black in them. It closes steadily until the screen is black,
// stays black on every pixel while closed, and opens steadily; when open, no black is left.
TEST_P(MouseholeWipe, ClosesOnEveryPixelAndOpensWithoutAFlashAtEveryScreenShape) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames " +
                        std::to_string(kFrames) + " --size " + GetParam() +
                        " --screenshot-every 1 --screenshot-dir " + dir + "/shots --data-dir " +
                        dir + " > " + dir + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  std::vector<WipeFrame> frames;
  for (int n = 1; n <= kFrames; ++n) {
    std::string error;
    char name[32];
    std::snprintf(name, sizeof name, "/shots/frame_%06d.png", n);
    auto bitmap = Bitmap::LoadPng(dir + name, error);
    ASSERT_TRUE(bitmap) << error;
    frames.push_back(Measure(*bitmap, n));
  }

  constexpr double kSteady = 0.002;
  int wipes = 0;
  for (size_t i = 0; i < frames.size();) {
    if (frames[i].black == 0) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < frames.size() && frames[end].black > 0) ++end;
    size_t firstClosed = end, lastClosed = end;
    for (size_t k = i; k < end; ++k) {
      if (frames[k].black < 1) continue;
      if (firstClosed == end) firstClosed = k;
      lastClosed = k;
    }
    ASSERT_LT(firstClosed, end) << "frames " << frames[i].number << " to " << frames[end - 1].number
                                << " show black but never close";
    for (size_t k = i; k < end; ++k) {
      const WipeFrame& f = frames[k];
      EXPECT_TRUE(f.oneHole) << "frame " << f.number << ": the picture shows around black";
      if (k > firstClosed && k <= lastClosed) {
        EXPECT_EQ(f.black, 1) << "frame " << f.number << " opens while the wipe is closed";
      }
      if (k > i && k <= firstClosed) {
        EXPECT_GE(f.black, frames[k - 1].black - kSteady)
            << "frame " << f.number << " while closing";
      }
      if (k > lastClosed) {
        EXPECT_LE(f.black, frames[k - 1].black + kSteady)
            << "frame " << f.number << " while opening";
      }
    }
    ++wipes;
    i = end;
  }
  EXPECT_EQ(wipes, 2) << "start-up and the intro's end each wipe once";
}

// 4:3, 16:9, 20:9 and 21:9, small so that every frame can be kept.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, MouseholeWipe,
                         ::testing::Values("480x360", "480x270", "480x216", "504x216"));

}  // namespace
}  // namespace velbrook::test
