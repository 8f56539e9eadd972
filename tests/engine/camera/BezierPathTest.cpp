/*
 * Checks curves through waypoints, and a cart that rides on them, against shapes whose lengths and
 * points are known. A path can be asked for a position by distance, by path units (one per
 * segment) or by a share of its whole length, and the tests convert between these. What lies
 * beyond an end depends on the rule passed in, or on whether the path is closed. DollyCart adds
 * its speed to a position in one of those units and places its object on the path accordingly.
 */
#include "engine/camera/BezierPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/camera/DollyCart.h"
#include "engine/core/loop/Clock.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class BezierPathTest : public ::testing::Test {
 protected:
  // From (0, 0) to (6, 0): tangents a third of the way make the curve run at an even speed.
  BezierPath& Straight() {
    BezierPath& p = w.CreateWith<BezierPath>("Straight");
    // Each waypoint is a position and a tangent. The inner control points are the first position
    // plus its tangent and the second minus its own, so x runs 0, 2, 4, 6.
    p.m_Waypoints = {{{0, 0, 0}, {2, 0, 0}}, {{6, 0, 0}, {2, 0, 0}}};
    return p;
  }
  // A quarter circle of radius 5 about the origin, from (5, 0) to (0, 5).
  BezierPath& QuarterCircle(int resolution) {
    constexpr float kKappa = 0.5522847f;
    BezierPath& p = w.CreateWith<BezierPath>("Arc");
    p.m_Resolution = resolution;
    // Tangents of 5 * 0.5523, about 2.76, are the usual way to draw a quarter circle with one
    // cubic curve. The fit is very close but not exact, so the tests on it allow a tolerance.
    p.m_Waypoints = {{{5, 0, 0}, {0, 5 * kKappa, 0}}, {{0, 5, 0}, {-5 * kKappa, 0, 0}}};
    return p;
  }
  TestWorld w;
};

TEST_F(BezierPathTest, ArcLengthOfAStraightPathIsItsDistance) {
  BezierPath& p = Straight();
  EXPECT_NEAR(p.length(), 6, 1e-4f);
  ExpectNear(p.GetPointAtDistance(1.5f), {1.5f, 0, 0});
  ExpectNear(p.GetDirectionAtDistance(3), {1, 0, 0});
}

TEST_F(BezierPathTest, ArcLengthOfAQuarterCircleIsCloseToTheTrueOne) {
  BezierPath& p = QuarterCircle(50);
  float quarter = std::numbers::pi_v<float> * 5 / 2;
  // The true length is about 7.854, and a thousandth of it is allowed as error.
  EXPECT_NEAR(p.length(), quarter, quarter * 1e-3f);
  // Half way along is on the diagonal, near the circle.
  Vector3 mid = p.GetPointAtTime(0.5f);
  EXPECT_NEAR(mid.x, mid.y, 1e-3f);
  EXPECT_NEAR(glm::length(mid), 5, 5e-3f);
  // Points at even distances are evenly spaced along the curve.
  float step = p.length() / 10;
  for (int i = 0; i < 10; ++i) {
    // Stop matters for the last point, which lies at the full length: a looping rule could take it
    // back to the start. The straight line between two points is slightly shorter than the curve,
    // which the 1% covers.
    Vector3 a = p.GetPointAtDistance(step * float(i), EndOfPathInstruction::Stop);
    Vector3 b = p.GetPointAtDistance(step * float(i + 1), EndOfPathInstruction::Stop);
    EXPECT_NEAR(glm::length(b - a), step, step * 0.01f) << i;
  }
}

// One distance on the straight path of length 6, the rule to apply and the x where the point
// should land.
struct EndCase {
  const char* name;
  EndOfPathInstruction end;
  float distance;
  float expectedX;
};

class EndOfPathTest : public BezierPathTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfPathTest, DistancesBeyondTheEndsFollowTheRule) {
  const EndCase& c = GetParam();
  BezierPath& p = Straight();
  EXPECT_NEAR(p.GetPointAtDistance(c.distance, c.end).x, c.expectedX, 1e-3f);
}

// Loop takes the distance modulo 6, so 8 gives 2 and -1 gives 5. Reverse walks back from the end:
// 8 is 2 past it and gives 4, while 13 is a full trip there and back (12) plus 1. The names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, EndOfPathTest,
    ::testing::Values(EndCase{"StopPastTheEnd", EndOfPathInstruction::Stop, 9, 6},
                      EndCase{"StopBeforeTheStart", EndOfPathInstruction::Stop, -2, 0},
                      EndCase{"LoopPastTheEnd", EndOfPathInstruction::Loop, 8, 2},
                      EndCase{"LoopBeforeTheStart", EndOfPathInstruction::Loop, -1, 5},
                      EndCase{"ReversePastTheEnd", EndOfPathInstruction::Reverse, 8, 4},
                      EndCase{"ReverseTwiceRound", EndOfPathInstruction::Reverse, 13, 1},
                      EndCase{"InsideIsUntouched", EndOfPathInstruction::Stop, 2.5f, 2.5f}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(BezierPathTest, AClosedPathIncludesTheWayBackAndWraps) {
  BezierPath& p = w.CreateWith<BezierPath>("Square");
  p.m_Looped = true;
  p.m_Waypoints = {{{0, 0, 0}, {1, 0, 0}}, {{3, 0, 0}, {1, 0, 0}}};
  // The last waypoint joins the first.
  EXPECT_EQ(p.segmentCount(), 2);
  // Path units wrap at the number of segments, here 2, so 2.5 becomes 0.5; normalized positions
  // wrap at 1, so 1.25 becomes 0.25.
  EXPECT_NEAR(p.StandardizeUnit(2.5f, PositionUnits::PathUnits), 0.5f, 1e-6f);
  EXPECT_NEAR(p.StandardizeUnit(1.25f, PositionUnits::Normalized), 0.25f, 1e-6f);
}

TEST_F(BezierPathTest, UnitsConvertBothWays) {
  BezierPath& p = w.CreateWith<BezierPath>("Bent");
  // The segments differ in length and bend, so a distance is not simply proportional to the path
  // unit and the conversion has real work to do.
  p.m_Waypoints = {{{0, 0, 0}, {1, 1, 0}}, {{4, 0, 0}, {1, -1, 0}}, {{6, 3, 0}, {0, 1, 0}}};
  for (float u : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) {
    // The unit goes to a distance and back, and both forms must also give the same point. The
    // values include both ends and the waypoint in the middle, where the segment changes.
    float d = p.ToDistance(u, PositionUnits::PathUnits);
    EXPECT_NEAR(p.FromDistance(d, PositionUnits::PathUnits), u, 2e-3f) << u;
    ExpectNear(p.EvaluatePositionAtUnit(u, PositionUnits::PathUnits),
               p.EvaluatePositionAtUnit(d, PositionUnits::Distance), 5e-3f);
  }
  EXPECT_NEAR(p.ToDistance(0.5f, PositionUnits::Normalized), p.length() / 2, 1e-5f);
  // Waypoint positions are hit exactly at whole path units.
  ExpectNear(p.EvaluatePositionAtUnit(1, PositionUnits::PathUnits), {4, 0, 0}, 1e-5f);
}

TEST_F(BezierPathTest, MovingThePathMovesItsPoints) {
  BezierPath& p = Straight();
  EXPECT_NEAR(p.GetPointAtDistance(3).y, 0, 1e-5f);
  p.transform().SetPosition({0, 2, 0});
  p.transform().SetLocalScale({2, 2, 2});
  // Lengths and distances are in world units: at scale 2 the path is 12 long, and a distance of 3
  // is still 3 units from its start, at the new height.
  EXPECT_NEAR(p.length(), 12, 1e-3f);
  ExpectNear(p.GetPointAtDistance(3), {3, 2, 0});
  // Editing the waypoints is enough to change the length, with no further call. The path is now 3
  // long in its own space and 6 in the world.
  p.m_Waypoints[1].position = {3, 0, 0};
  p.m_Waypoints[1].tangent = {1, 0, 0};
  p.m_Waypoints[0].tangent = {1, 0, 0};
  EXPECT_NEAR(p.length(), 6, 1e-3f);
}

TEST_F(BezierPathTest, OrientationLooksAlongThePath) {
  BezierPath& p = QuarterCircle(20);
  Quaternion q = p.GetRotationAtDistance(0);
  // The rotation turns the forward axis, +z, along the curve: at (5, 0) the arc sets off along +y,
  // and at (0, 5) it arrives along -x.
  ExpectNear(q * Vector3(0, 0, 1), {0, 1, 0}, 1e-3f);
  Quaternion end = p.GetRotationAtTime(1, EndOfPathInstruction::Stop);
  ExpectNear(end * Vector3(0, 0, 1), {-1, 0, 0}, 1e-3f);
}

// Puts a cart on the straight path of length 6 in normalized units, so its speed is in whole paths
// per second.
class DollyCartTest : public BezierPathTest {
 protected:
  DollyCart& Cart(CartUpdateMethod method = CartUpdateMethod::Update) {
    DollyCart& cart = w.CreateWith<DollyCart>("Cart");
    cart.m_Path = &Straight();
    cart.m_PositionUnits = PositionUnits::Normalized;
    cart.m_UpdateMethod = method;
    return cart;
  }
};

TEST_F(DollyCartTest, NormalisedPositionRunsFromZeroToOneAtItsSpeed) {
  DollyCart& cart = Cart();
  cart.m_Speed = 0.8f;
  w.RunFor(0.5);
  // 0.8 per second for half a second is 0.4, and 0.4 of 6 units puts the cart at x 2.4. The
  // tolerance leaves room for a frame's movement, about 0.013.
  EXPECT_NEAR(cart.m_Position, 0.4f, 0.02f);
  ExpectNear(cart.transform().position(), {2.4f, 0, 0}, 0.1f);
  // Another second would bring the position to 1.2, past the end.
  w.RunFor(1);
  // An open path stops the cart at its end.
  EXPECT_EQ(cart.m_Position, 1);
  ExpectNear(cart.transform().position(), {6, 0, 0});
  cart.m_Speed = 0;
  // A cart at rest still follows its position, so setting it by hand moves the object on the next
  // frame.
  cart.m_Position = 0;
  w.RunFrames(1);
  ExpectNear(cart.transform().position(), {0, 0, 0});
}

TEST_F(DollyCartTest, DistanceUnitsOnAClosedPathWrap) {
  DollyCart& cart = Cart();
  // The path is closed before its length is read, because the way back is part of it.
  cart.m_Path->m_Looped = true;
  cart.m_PositionUnits = PositionUnits::Distance;
  float loop = cart.m_Path->length();
  cart.m_Speed = loop;
  // At one round per second, 1.25 s is a full round and a quarter, and the position wraps to a
  // quarter of the length.
  w.RunFor(1.25);
  EXPECT_NEAR(cart.m_Position, loop * 0.25f, 0.05f);
}

TEST_F(DollyCartTest, FixedUpdateCartsMoveInPhysicsSteps) {
  DollyCart& cart = Cart(CartUpdateMethod::FixedUpdate);
  cart.m_Speed = 0.5f;
  Time::SetTimeScale(0);
  w.RunFrames(10);
  // At time scale 0 no physics steps run, so the cart has not moved at all although frames went
  // by.
  EXPECT_EQ(cart.m_Position, 0);
  Time::SetTimeScale(1);
  w.RunFor(1);
  EXPECT_NEAR(cart.m_Position, 0.5f, 0.02f);
}

}  // namespace
}  // namespace velbrook::test
