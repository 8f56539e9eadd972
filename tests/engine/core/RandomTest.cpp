/*
 * Checks the random generator: seeding, saving and restoring its state, and the bounds of float,
 * integer and disc draws. The state is shared by the whole process, so each test that draws seeds
 * it first and sees the same numbers on every run. Exact ends are reached through known seeds;
 * spread and limits are checked over many draws.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <set>
#include <vector>

namespace velbrook::engine {
namespace {

// Taken during static initialisation, before any test draws a number.
const Random::State kStateAtStart = Random::GetState();

// Seeds whose first value() is exactly 0 and exactly 1, found by trying seeds in order. They
// pin down that both ends are reachable and mapped exactly.
constexpr uint32_t kSeedGivingZero = 3054910;
constexpr uint32_t kSeedGivingOne = 19333426;

// Interleaves the kinds of draw, so a difference in how much state one of them uses shifts
// everything after it. The integers stay below 1000 and are therefore exact as floats.
std::vector<float> MixedDraws(uint32_t seed) {
  Random::InitState(seed);
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(Random::value());
    out.push_back(Random::Range(-3.0f, 8.0f));
    out.push_back(static_cast<float>(Random::Range(0, 1000)));
    glm::vec2 p = Random::insideUnitCircle();
    out.push_back(p.x);
    out.push_back(p.y);
  }
  return out;
}

TEST(RandomTest, StartsFromSeedZero) {
  Random::InitState(0);
  // Uses the state captured at start-up, because earlier tests may have moved the current one on.
  EXPECT_EQ(kStateAtStart, Random::GetState());
}

TEST(RandomTest, SameSeedGivesSameSequence) {
  EXPECT_EQ(MixedDraws(42), MixedDraws(42));
  EXPECT_NE(MixedDraws(42), MixedDraws(43));
}

TEST(RandomTest, RestoringTheStateRepeatsTheDraws) {
  Random::InitState(7);
  // One draw first, so that the saved state lies inside the sequence and differs from a freshly
  // seeded one.
  Random::value();
  Random::State saved = Random::GetState();
  // Braced initialisers are evaluated left to right, so both lists draw in the same order.
  std::vector<float> first = {Random::value(), Random::Range(1.0f, 2.0f)};
  Random::SetState(saved);
  std::vector<float> again = {Random::value(), Random::Range(1.0f, 2.0f)};
  EXPECT_EQ(first, again);
}

TEST(RandomTest, AllZeroStateIsRefused) {
  // A death test makes the call in a child process, so the generator of this process is untouched.
  EXPECT_DEATH(Random::SetState(Random::State{}), "all zeros");
}

TEST(RandomTest, FloatRangeReachesBothEndsExactly) {
  struct Case {
    float min;
    float max;
  };
  // The reversed pair shows that a draw of 0 gives the first argument and 1 the second, whichever
  // is larger. From -FLT_MAX to FLT_MAX the difference overflows a float, so max - min cannot be
  // used directly there.
  const Case cases[] = {{0.0f, 1.0f}, {2.5f, 7.25f},       {7.25f, 2.5f}, {-1.0f, 1.0f},
                        {0.1f, 0.3f}, {-FLT_MAX, FLT_MAX}, {3.0f, 3.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
    Random::InitState(kSeedGivingZero);
    EXPECT_EQ(Random::Range(c.min, c.max), c.min);
    Random::InitState(kSeedGivingOne);
    EXPECT_EQ(Random::Range(c.min, c.max), c.max);
  }
  Random::InitState(kSeedGivingZero);
  EXPECT_EQ(Random::value(), 0.0f);
  Random::InitState(kSeedGivingOne);
  EXPECT_EQ(Random::value(), 1.0f);
}

TEST(RandomTest, FloatRangeStaysBetweenItsEndsInEitherOrder) {
  Random::InitState(1);
  float lowest = 1;
  float highest = 0;
  for (int i = 0; i < 100000; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    float up = Random::Range(0.1f, 0.3f);
    ASSERT_GE(up, 0.1f);
    ASSERT_LE(up, 0.3f);
    float down = Random::Range(5.0f, -5.0f);
    ASSERT_GE(down, -5.0f);
    ASSERT_LE(down, 5.0f);
  }
  // Spread over the whole interval, not bunched at one end.
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

TEST(RandomTest, IntRangeExcludesItsMaximum) {
  struct Case {
    int min;
    int maxExclusive;
  };
  // The last two ranges touch the limits of int, where a step too far would overflow.
  const Case cases[] = {{0, 3}, {-2, 2}, {10, 11}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  Random::InitState(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << " .. " << c.maxExclusive);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = Random::Range(c.min, c.maxExclusive);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.maxExclusive);
      seen.insert(v);
    }
    // With 2000 draws over at most four values, each should turn up: {-2, 2} must give exactly -2,
    // -1, 0 and 1, so four.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.maxExclusive - c.min));
  }
}

TEST(RandomTest, IntRangeOverTheWholeIntSpanStaysInside) {
  Random::InitState(4);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    // This span is 2^32 - 1, which does not fit in an int.
    int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_NE(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, EmptyIntRangeGivesItsMinimum) {
  Random::InitState(5);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // Unlike the float version, reversed ends are not swapped: the range counts as empty and gives
  // its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, InsideUnitCircleFillsTheDisc) {
  Random::InitState(6);
  int quadrants[4] = {};
  float farthest = 0;
  for (int i = 0; i < 10000; ++i) {
    glm::vec2 p = Random::insideUnitCircle();
    float length = glm::length(p);
    // The small margin allows for rounding in the coordinates and in the length.
    ASSERT_LE(length, 1.0f + 1e-6f);
    farthest = std::max(farthest, length);
    // A negative x adds 1 and a negative y adds 2, so (-0.5, 0.5) counts in slot 1. An even spread
    // puts about 2500 of the 10000 points in each slot, well above the bound of 2000.
    quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)]++;
  }
  for (int count : quadrants) EXPECT_GT(count, 2000);
  EXPECT_GT(farthest, 0.99f);
}

}  // namespace
}  // namespace velbrook::engine
