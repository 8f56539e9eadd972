/*
 * Checks the conversion from hue, saturation and value to RGB against known colours, then checks
 * that random colours drawn by HSV ranges keep within them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace velbrook::engine {
namespace {

struct HsvCase {
  float h, s, v;
  Color rgb;
};

TEST(ColorHSVTest, ConvertsEachHueSectorAndWrapsAtOne) {
  // Hue is a fraction of a full turn, so the sixths are the sector borders and 1 is red again. In
  // the last row the darkest channel is 0.8 * (1 - 0.5) = 0.4.
  const HsvCase cases[] = {{0, 1, 1, {1, 0, 0, 1}},
                           {1.0f / 6, 1, 1, {1, 1, 0, 1}},
                           {2.0f / 6, 1, 1, {0, 1, 0, 1}},
                           {3.0f / 6, 1, 1, {0, 1, 1, 1}},
                           {4.0f / 6, 1, 1, {0, 0, 1, 1}},
                           {5.0f / 6, 1, 1, {1, 0, 1, 1}},
                           {1, 1, 1, {1, 0, 0, 1}},
                           {0.25f, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
                           {0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f, 1}}};
  for (const HsvCase& c : cases) {
    Color got = Color::HSVToRGB(c.h, c.s, c.v);
    EXPECT_NEAR(got.r, c.rgb.r, 1e-5f) << c.h;
    EXPECT_NEAR(got.g, c.rgb.g, 1e-5f) << c.h;
    EXPECT_NEAR(got.b, c.rgb.b, 1e-5f) << c.h;
    EXPECT_EQ(got.a, 1);
  }
}

// Saturation and value bound the channels: the brightest is the value, the darkest value times
// one minus saturation.
TEST(ColorHSVTest, RandomColoursStayInsideTheirBounds) {
  // A fixed seed makes each run draw the same colours.
  Random::InitState(7);
  for (int i = 0; i < 500; ++i) {
    Color c = Random::ColorHSV(0, 1, 0.5f, 1, 0.8f, 1, 0.93f, 0.96f);
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    EXPECT_GE(hi, 0.8f - 1e-5f);
    EXPECT_LE(hi, 1 + 1e-5f);
    // Saturation is at least 0.5, so the darkest channel is at most half the brightest.
    EXPECT_LE(lo, hi * 0.5f + 1e-5f);
    EXPECT_GE(c.a, 0.93f);
    EXPECT_LE(c.a, 0.96f);
  }
}

}  // namespace
}  // namespace velbrook::engine
