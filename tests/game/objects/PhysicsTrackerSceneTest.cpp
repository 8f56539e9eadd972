#include <gtest/gtest.h>

#include "engine/core/loop/Clock.h"
#include "game/objects/PhysicsTracker.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Moves the tracked object by the given x steps, one per frame.
void MoveByFrames(GameTestWorld& w, GameObject& object, std::initializer_list<float> steps) {
  for (float step : steps) {
    object.transform().Translate({step, 0, 0}, true);
    w.RunFrames(1);
  }
}

TEST(PhysicsTrackerSceneTest, KeepsTheNewestSamplesAndAveragesThem) {
  GameTestWorld w;
  auto& tracker = w.CreateWith<PhysicsTracker>("Tracked");
  ASSERT_EQ(tracker.bufferSize, 3);
  ASSERT_EQ(tracker.averageDeltaSteps, 2);
  w.RunFrames(1);  // the first sample of an empty history is zero
  MoveByFrames(w, tracker.gameObject(), {0.1f, 0.2f, 0.3f, 0.4f});

  ASSERT_EQ(tracker.positionDeltaHistory.size(), 3u);
  // Frames of 1/60 s: steps of 0.2, 0.3 and 0.4 units are 12, 18 and 24 units per second.
  EXPECT_NEAR(tracker.positionDeltaHistory.front().velocity.x, 12, 1e-3);
  EXPECT_NEAR(tracker.GetLatestTrackedVelocity().x, 24, 1e-3);
  EXPECT_NEAR(tracker.GetAverageTrackedVelocity().x, 18, 1e-3);
  EXPECT_NEAR(tracker.GetAverageTrackedVelocityLimited().x, 21, 1e-3);
  Vector2 turned = tracker.TurnVectorToLimitedAverage({0, -5});
  EXPECT_NEAR(turned.x, 5, 1e-4);
  EXPECT_NEAR(turned.y, 0, 1e-4);

  tracker.Reset();
  EXPECT_EQ(tracker.GetAverageTrackedVelocity(), Vector2(0, 0));
  EXPECT_EQ(tracker.TurnVectorToDelta({3, 4}), Vector2(0, 0)) << "no velocity, no direction";
}

TEST(PhysicsTrackerSceneTest, AFrozenClockAddsNoSamples) {
  GameTestWorld w;
  auto& tracker = w.CreateWith<PhysicsTracker>("Tracked");
  MoveByFrames(w, tracker.gameObject(), {0.1f, 0.1f});
  Time::SetTimeScale(0);
  MoveByFrames(w, tracker.gameObject(), {0.5f, 0.5f});
  Time::SetTimeScale(1);
  // A sample over a step of zero seconds would be infinite.
  EXPECT_NEAR(tracker.GetLatestTrackedVelocity().x, 6, 1e-3);
}

}  // namespace
}  // namespace velbrook::hoistling
