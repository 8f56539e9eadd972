#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

struct Lane {
  const char* zone;
  const char* visitor;
  const char* what;
};

class TriggerStaySceneTest : public ::testing::TestWithParam<Lane> {};

// A pair inside a trigger hears enter once, then exactly one stay per physics step, also after
// the body inside has gone to sleep, and whatever the shapes are made of.
TEST_P(TriggerStaySceneTest, StayIsSentOncePerStepOnBothSides) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/trigger_stay"), nullptr);
  EventCounter& zone = CounterOf(GetParam().zone);
  EventCounter& visitor = CounterOf(GetParam().visitor);
  ASSERT_TRUE(world.RunUntil([&] { return zone.triggerEnter > 0; }, 5));
  ASSERT_EQ(visitor.triggerEnter, 1);
  ASSERT_EQ(zone.triggerStay, 0);
  for (int step = 1; step <= 90; ++step) {
    world.RunFrames(1);
    ASSERT_EQ(zone.triggerStay, step) << "step " << step;
    ASSERT_EQ(visitor.triggerStay, step) << "step " << step;
  }
  EXPECT_EQ(zone.triggerEnter, 1);
  EXPECT_EQ(zone.triggerExit, 0);
  EXPECT_EQ(visitor.triggerExit, 0);
  EXPECT_TRUE(Get<Rigidbody2D>(GetParam().visitor).IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerStaySceneTest,
                         ::testing::Values(Lane{"Zone 0", "Visitor 0", "box in box"},
                                           Lane{"Zone 1", "Visitor 1", "circle in circle"},
                                           Lane{"Zone 2", "Visitor 2", "capsule in box"},
                                           Lane{"Zone 3", "Visitor 3",
                                                "child trigger of a body over a solid"}),
                         [](const auto& info) { return CaseName(info); });

}  // namespace
}  // namespace velbrook::test
