/*
 * Checks a hint arrow that is drawn as a curved line from one object to another, grows over time
 * and fades out when stopped. The fixture places the ends 4 units apart and hands the arrow its
 * line and sprites. The tests then call DoAction or StopAction, let game time pass and read the
 * renderers directly. Switched-off renderers are how the arrow shows that nothing is drawn.
 */
#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hints/HintDrawArrow.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

class HintDrawArrowSceneTest : public ::testing::Test {
 protected:
  HintDrawArrowSceneTest() {
    arrow.start = &world.Create("From").transform();
    arrow.target = &world.Create("To").transform();
    arrow.target->SetPosition({4, 0, 0});
    arrow.line = &world.CreateWith<LineRenderer>("Line");
    arrow.lineTip = &world.CreateWith<SpriteRenderer>("Tip");
    arrow.arrowHead = &world.CreateWith<SpriteRenderer>("Head");
    // Three points are a start, a middle and an end, so positions[1] is the top of the bend.
    arrow.detail = 3;
    // The curve is flat at 1, which leaves only the length and the curve power to set the height.
    arrow.curve = AnimationCurve::Linear(0, 1, 1, 1);
    world.RunFrames(1);
  }

  GameTestWorld world;
  // Must stay below world, because members are initialised in order and this one is created in it.
  HintDrawArrow& arrow = world.CreateWith<HintDrawArrow>("Arrow");
};

// The line runs between the offsets, rises in the middle by its length, the curve and the
// curve power, grows from start to target, and then shows its head facing along it.
TEST_F(HintDrawArrowSceneTest, DrawsFromStartToTargetAndThenShowsTheHead) {
  EXPECT_FALSE(arrow.line->enabled());
  arrow.DoAction();
  LineRenderer& line = *arrow.line;
  ASSERT_EQ(line.positions.size(), 3u);
  EXPECT_NEAR(line.positions[0].x, 0.5f, 1e-5f);
  // An offset of 0.5 at each end cuts the 4 units down to 3, the length used for the height below:
  // 3 * 0.15 = 0.45.
  EXPECT_NEAR(line.positions[2].x, 3.5f, 1e-5f);
  EXPECT_NEAR(line.positions[1].y, 3 * 0.15f, 1e-5f);
  EXPECT_TRUE(line.enabled());
  EXPECT_EQ(line.colorGradient.mode, GradientMode::Fixed);
  world.RunFor(0.5);
  EXPECT_NEAR(line.colorGradient.alphaKeys[0].time, 0.5f, 0.05f);
  EXPECT_FALSE(arrow.arrowHead->enabled());
  world.RunFor(0.7);
  EXPECT_TRUE(arrow.arrowHead->enabled());
  EXPECT_NEAR(arrow.arrowHead->transform().position().x, 3.5f, 1e-5f);
  // The slope of one half of the line is 0.45 over 1.5 units, about 16.7 degrees; a quarter turn
  // on top makes 106.7.
  EXPECT_NEAR(arrow.lineTip->transform().eulerAngles().z, 106.7f, 0.5f);
}

TEST_F(HintDrawArrowSceneTest, StoppingFadesEverythingOutAndHidesIt) {
  arrow.DoAction();
  world.RunFor(1.5);
  arrow.StopAction();
  world.RunFor(0.25);
  // Half the alpha is gone after 0.25 seconds, so the whole fade takes about 0.5 and is over at
  // the next check, 0.55 after the stop.
  EXPECT_NEAR(arrow.arrowHead->color.a, 0.5f, 0.06f);
  EXPECT_NEAR(arrow.line->colorGradient.alphaKeys[0].alpha, 0.5f, 0.06f);
  world.RunFor(0.3);
  EXPECT_FALSE(arrow.line->enabled());
  EXPECT_FALSE(arrow.arrowHead->enabled());
  EXPECT_FALSE(arrow.lineTip->enabled());
}

TEST_F(HintDrawArrowSceneTest, EndsCloserThanTheOffsetsDrawNothing) {
  // The two offsets of 0.5 leave just 0.05 of this distance, which already counts as too short to
  // draw.
  arrow.target->SetPosition({1.05f, 0, 0});
  arrow.DoAction();
  world.RunFor(1.5);
  EXPECT_FALSE(arrow.line->enabled());
  EXPECT_FALSE(arrow.arrowHead->enabled());
}

TEST_F(HintDrawArrowSceneTest, AMissingTargetIsReportedOnceAndDrawsNothing) {
  arrow.target = nullptr;
  arrow.DoAction();
  arrow.DoAction();
  EXPECT_EQ(world.LogCount("Arrow: the hint action has no start, target or line"), 1u);
  EXPECT_FALSE(arrow.line->enabled());
}

}  // namespace
}  // namespace velbrook::hoistling
