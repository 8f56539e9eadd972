/*
 * Checks the weighted choice of an idle by passing the draw in directly, so that no randomness is
 * involved.
 */
#include <gtest/gtest.h>

#include "game/objects/RandomAnimatorIdle.h"
#include "tests/support/TestNames.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

// Weights 4, 2 and 1.5 over the idles 0, 1 and 2: a draw picks the first idle whose running
// total of weights reaches it.
struct DrawCase {
  float draw;
  int index;
};

class RandomIdleDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RandomIdleDraw, PicksTheFirstIdleWhoseRunningWeightReachesTheDraw) {
  RandomAnimatorIdle idle;
  idle.weightedIdles = {{0, 4}, {1, 2}, {2, 1.5f}};
  ASSERT_EQ(idle.TotalWeight(), 7.5f);
  EXPECT_EQ(idle.PickIndex(GetParam().draw), GetParam().index) << "draw " << GetParam().draw;
}

// The running totals are 4, 6 and 7.5. A draw equal to a total still belongs to that idle: 4 gives
// 0, while 4.01 gives 1.
INSTANTIATE_TEST_SUITE_P(Draws, RandomIdleDraw,
                         ::testing::Values(DrawCase{0, 0}, DrawCase{4, 0}, DrawCase{4.01f, 1},
                                           DrawCase{6, 1}, DrawCase{6.01f, 2}, DrawCase{7.5f, 2}),
                         [](const auto& info) {
                           // Test names may not contain a dot, so a draw such as 4.01 has to be
                           // turned into a valid name.
                           return "Draw" + test::NameFromNumber(info.param.draw);
                         });

TEST(RandomAnimatorIdleTest, AnIdleOfNoWeightIsSkippedAndAnEmptyListPicksNothing) {
  RandomAnimatorIdle idle;
  EXPECT_FALSE(idle.PickIndex(0).has_value());
  // Idle 5 leaves the running total at 0, short of 0.5, so idle 6 is picked.
  idle.weightedIdles = {{5, 0}, {6, 1}};
  EXPECT_EQ(idle.PickIndex(0.5f), 6);
}

}  // namespace
}  // namespace velbrook::hoistling
