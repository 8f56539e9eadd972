/*
 * Checks the components that carry objects along a route: a follower and a cart on a curve, a
 * walker on a chain of points and a boat on a drawn line. The routes have round coordinates, so
 * that expected places can be worked out by hand. Tests set the route and options first, run a
 * frame, then start the movement and wait for its end, which shows as an event, a log line or a
 * state. Positions on the way are checked as well as the final one, because a wrong route could
 * still end at the right place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/camera/BezierPath.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/objects/CustomPathFollow.h"
#include "game/objects/FollowPath.h"
#include "game/objects/FollowPoint.h"
#include "game/objects/FollowPoints.h"
#include "game/objects/SimplePathFollower.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A straight path 10 long from (0, 0) to (10, 0).
BezierPath& StraightPath(GameTestWorld& w) {
  auto& path = w.CreateWith<BezierPath>("Path");
  path.m_Waypoints = {{{0, 0, 0}, {1, 0, 0}, 0}, {{10, 0, 0}, {1, 0, 0}, 0}};
  return path;
}

// One way of treating a position past the end, with t as a fraction of the path and x as the
// expected place on it. For t = 1.25 on a path 10 long, Loop wraps to 0.25 and gives 2.5, Reverse
// turns back to 0.75 and gives 7.5, and Stop holds at 10. Within the path, 0.4 gives 4.
struct EndCase {
  EndOfPathInstruction rule;
  float t;
  float x;
};

class PathEndRuleTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(PathEndRuleTest, ASimpleFollowerPastTheEndObeysTheRule) {
  GameTestWorld w;
  auto& follower = w.CreateWith<SimplePathFollower>("Follower");
  follower.pathCreator = &StraightPath(w);
  follower.endOfPathInstruction = GetParam().rule;
  follower.t = GetParam().t;
  w.RunFrames(1);
  EXPECT_NEAR(follower.transform().position().x, GetParam().x, 1e-2f);
  EXPECT_NEAR(follower.transform().position().y, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rules, PathEndRuleTest,
                         ::testing::Values(EndCase{EndOfPathInstruction::Loop, 1.25f, 2.5f},
                                           EndCase{EndOfPathInstruction::Reverse, 1.25f, 7.5f},
                                           EndCase{EndOfPathInstruction::Stop, 1.25f, 10},
                                           EndCase{EndOfPathInstruction::Stop, 0.4f, 4}));

TEST(CustomPathFollowSceneTest, CarriesAnAttachedCharacterAndPutsItBackOnDetach) {
  GameTestWorld w;
  auto& cart = w.CreateWith<CustomPathFollow>("Cart");
  cart.pathCreator = &StraightPath(w);
  cart.useNormalizedDistance = true;
  // With normalized distance this is a share of the path, so 0.5 of 10 puts dst at 5.
  cart.distance = 0.5f;
  cart.vuraduzidZeroPosition = {-4, 1, 0};
  Transform& rider = w.Create("Vuraduzid").transform();
  rider.SetPosition({0, 1, 0});
  // The rider stands 1 above the cart when attached, and this offset has to survive the ride: it
  // ends at (5, 1).
  cart.Attach(&rider);
  w.RunFrames(1);
  EXPECT_NEAR(cart.dst, 5, 1e-4f);
  EXPECT_NEAR(rider.position().x, 5, 1e-2f);
  EXPECT_NEAR(rider.position().y, 1, 1e-2f) << "attached keeping its world placement";
  // The flip made during the ride shows that Detach also sets the scale back, besides removing the
  // parent and moving the rider to vuraduzidZeroPosition.
  rider.SetLocalScale({-1, 1, 1});
  cart.Detach();
  EXPECT_EQ(rider.parent(), nullptr);
  EXPECT_EQ(rider.position(), Vector3(-4, 1, 0));
  EXPECT_EQ(rider.localScale().x, 1);
  EXPECT_FALSE(cart.attachedTrans);
}

TEST(CustomPathFollowSceneTest, ACharacterThatMustStayIsNotDetached) {
  GameTestWorld w;
  auto& cart = w.CreateWith<CustomPathFollow>("Cart");
  cart.DoNotReturnVuraduzid = true;
  Transform& rider = w.Create("Vuraduzid").transform();
  // Unlike Attach, this call drops the rider's own placement: it snaps to the cart's origin with a
  // local turn of 90 about y.
  cart.AttachForcePos(&rider);
  EXPECT_EQ(rider.localPosition(), Vector3(0, 0, 0));
  EXPECT_NEAR(rider.localEulerAngles().y, 90, 1e-3f);
  cart.Detach();
  EXPECT_EQ(rider.parent(), &cart.transform());
}

// Points at x = 0, 2, 4 on the ground line.
struct Chain {
  // The points are given to the chain as its children and in no other way, so their creation from
  // left to right sets up the route. The listener captures this, so a Chain has to stay at its
  // address while the walk can end.
  explicit Chain(GameTestWorld& w) : points(w.CreateWith<FollowPoints>("Chain")) {
    for (float x : {0.0f, 2.0f, 4.0f}) {
      auto& p = w.CreateWith<FollowPoint>("Point", &points.gameObject());
      p.transform().SetPosition({x, 0, 0});
    }
    points.moveSpeed = 4;
    points.DoneMoving.AddListener([this] { ++done; });
    walker = &w.Create("Walker").transform();
    animator = &walker->gameObject().AddComponent<Animator>();
  }
  FollowPoints& points;
  Transform* walker = nullptr;
  Animator* animator = nullptr;
  int done = 0;
};

TEST(FollowPointsSceneTest, WalksFromThePointBehindToTheLastWithItsAnimatorOff) {
  GameTestWorld w;
  Chain chain(w);
  w.RunFrames(1);
  // The walker starts between the points at 0 and 2. It has to walk back to 0, mirrored to face
  // left, before it follows the chain to 4.
  chain.walker->SetPosition({1, 0, 0});
  chain.points.Move(chain.walker);
  w.RunFrames(2);
  EXPECT_FALSE(chain.animator->enabled());
  EXPECT_LT(chain.walker->position().x, 1) << "goes back to the point at 0 first";
  EXPECT_EQ(chain.walker->localScale(), Vector3(-1, 1, 1));
  ASSERT_TRUE(w.RunUntil([&] { return chain.done > 0; }, 120));
  EXPECT_NEAR(chain.walker->position().x, 4, 1e-3f);
  EXPECT_TRUE(chain.animator->enabled());
}

TEST(FollowPointsSceneTest, ATargetBeyondTheLastPointWalksStraightToIt) {
  GameTestWorld w;
  Chain chain(w);
  chain.points.rotateToDirection = true;
  w.RunFrames(1);
  // Here the last point, 2 away, is the nearest way onto the chain, so the walker must not go back
  // to the first point.
  chain.walker->SetPosition({6, 0, 0});
  chain.points.Move(chain.walker);
  w.RunFrames(2);
  EXPECT_LT(chain.walker->position().x, 6);
  EXPECT_GT(chain.walker->position().x, 4);
  EXPECT_TRUE(w.Logged("XDst: 2"));
  // Turned so that its right points back along the leg.
  EXPECT_NEAR(chain.walker->right().x, -1, 1e-3f);
  ASSERT_TRUE(w.RunUntil([&] { return chain.done > 0; }, 60));
  EXPECT_NEAR(chain.walker->position().x, 4, 1e-3f);
}

TEST(FollowPointsSceneTest, AJumpingWalkLeavesTheGroundBetweenPoints) {
  GameTestWorld w;
  Chain chain(w);
  chain.points.doJumpMove = true;
  w.RunFrames(1);
  chain.walker->SetPosition({0, 0, 0});
  chain.points.Move(chain.walker);
  float highest = 0;
  // The condition also samples the height as the walk goes on, since the final position alone
  // would not show that the walker had jumped.
  ASSERT_TRUE(w.RunUntil(
      [&] {
        highest = std::max(highest, chain.walker->position().y);
        return chain.done > 0;
      },
      120));
  EXPECT_GT(highest, 0.5f);
  EXPECT_NEAR(chain.walker->position().x, 4, 1e-3f);
}

TEST(FollowPathSceneTest, RunsTheTrackLegByLegTurningToEachAndStopsAtTheEnd) {
  GameTestWorld w;
  auto& line = w.CreateWith<LineRenderer>("Track");
  line.positions = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}};
  auto& follower = w.CreateWith<FollowPath>("Boat");
  follower.LineToFollow = &line;
  w.RunFrames(1);
  // The arrays are filled from the line during the first frame, one rotation for each of the three
  // positions.
  ASSERT_EQ(follower.rotationArray.size(), 3u);
  EXPECT_NEAR(follower.rotationArray[1], -90, 1e-3f);
  EXPECT_EQ(follower.rotationArray[2], 0);
  EXPECT_NEAR(follower.distanceArray[0], 3, 1e-4f);
  follower.startFollowingTrack(6);
  EXPECT_TRUE(w.Logged("START FOLLOWING TRACK"));
  // Each leg turns it towards the direction of the leg after it; the last entry is 0.
  ASSERT_TRUE(w.RunUntil([&] { return follower.CurrentPositionID == 2; }, 120));
  EXPECT_NEAR(follower.transform().position().x, 3, 1e-4f);
  // The turn of -90 stored for this point reads back as 270, because angles are reported from 0 to
  // 360.
  EXPECT_NEAR(follower.transform().eulerAngles().z, 270, 1e-2f);
  // The log line marks the end, because CurrentPositionID is back at 0 by then and looks the same
  // as before the start.
  ASSERT_TRUE(w.RunUntil([&] { return w.Logged("STOP FOLLOWING TRACK"); }, 120));
  EXPECT_NEAR(follower.transform().position().x, 3, 1e-4f);
  EXPECT_NEAR(follower.transform().position().y, 3, 1e-4f);
  float z = follower.transform().eulerAngles().z;
  EXPECT_NEAR(std::min(z, 360 - z), 0, 1e-2f);
  EXPECT_FALSE(follower.doFollow);
  EXPECT_EQ(follower.CurrentPositionID, 0);
}

}  // namespace
}  // namespace velbrook::hoistling
