#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/MaskCoverage.h"

namespace velbrook::test {
namespace {

using engine::Bitmap;
using engine::MaskCoverage;
using engine::MaskShape;

// A 120x6-texel mask, one texel per frame pixel, whose columns are opaque in runs of 1 to 19
// texels with gaps as irregular, so runs start and end at every place within eight pixels.
MaskShape StripedMask(float x, float y) {
  auto bitmap = std::make_shared<Bitmap>(120, 6);
  for (int tx = 0, run = 1, on = 1; tx < 120; run = run % 19 + 1, on = !on)
    for (int k = 0; k < run && tx < 120; ++k, ++tx)
      for (int ty = 0; ty < 6; ++ty)
        bitmap->SetPixel(tx, ty, {255, 255, 255, static_cast<unsigned char>(on ? 255 : 0)});
  MaskShape m;
  m.bitmap = bitmap;
  m.pixelRect = {0, 0, 120, 6};
  m.origin = {x, y + 6};
  m.right = {x + 120, y + 6};
  m.up = {x, y};
  return m;
}

// From every pixel of a row, in and around the viewport and with ends anywhere, the run
// reaches exactly the first pixel whose coverage differs, or the end it was given.
TEST(MaskCoverage, RunEndStopsAtTheFirstPixelWhoseCoverageDiffers) {
  MaskCoverage cover;
  // The viewport starts at x = 10 and the mask runs out past its right edge at 110.
  cover.Compute({10, 0, 100, 20}, {StripedMask(3, 4)});
  for (int y : {2, 6, 8}) {
    for (int x = 0; x < 115; ++x) {
      for (int end : {x + 1, x + 7, x + 9, x + 40, 200}) {
        bool value = cover.Covered(x, y);
        int want = x + 1;
        while (want < end && cover.Covered(want, y) == value && want != 10) ++want;
        EXPECT_EQ(cover.RunEnd(x, end, y), want) << "row " << y << " from " << x << " to " << end;
      }
    }
  }
  // Not vacuous: the mask's rows are covered in many runs.
  int covered = 0;
  for (int x = 10; x < 110; ++x) covered += cover.Covered(x, 6);
  EXPECT_GT(covered, 30);
  EXPECT_LT(covered, 70);
}

// Rows filled band by band, in any order, give the coverage of the whole.
TEST(MaskCoverage, RowsComputedInBandsMatchTheWhole) {
  MaskShape turned = StripedMask(0, 0);
  turned.origin = {20, 40};
  turned.right = {100, -10};
  turned.up = {25, 48};
  std::vector<MaskShape> masks = {StripedMask(3, 4), turned};
  MaskCoverage whole, bands;
  whole.Compute({0, 0, 128, 50}, masks);
  bands.SetViewport({0, 0, 128, 50});
  for (int y0 : {32, 0, 48, 16}) bands.ComputeRows(masks, y0, y0 + 16);
  int covered = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 128; ++x) {
      ASSERT_EQ(bands.Covered(x, y), whole.Covered(x, y)) << x << "," << y;
      covered += whole.Covered(x, y);
    }
  EXPECT_GT(covered, 200);
}

}  // namespace
}  // namespace velbrook::test
