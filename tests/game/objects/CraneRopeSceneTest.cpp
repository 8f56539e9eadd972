/*
 * Checks how the rope finds the crane tip, how its lines are drawn, and how a wrecking ball hangs
 * from the hook. The rope's end is tied to the tip by a distance joint, and the joint's length
 * also places the end below the tip. The line tests run a frame before they read the points, since
 * the points are filled in during the frame. The wrecking ball comes from a fixture scene and is
 * already on the hook after a few frames.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/crane/CraneRope.h"
#include "game/crane/RopeLineBendable.h"
#include "game/crane/RopeLineRender.h"
#include "tests/game/crane/HookRig.h"
#include "tests/support/TestNames.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::HookRig;

TEST(CraneRopeSceneTest, TheRopeHangsFromTheTipOfItsOwnSceneAndIsDrawnToIt) {
  GameTestWorld w;
  // Another level's crane tip, loaded first: the rope must not take it.
  GameObject& foreign = w.Create("ForeignTip");
  // Carries the same tag as a real tip and exists before the rig, so a plain search by tag could
  // return this one first.
  foreign.SetTag("CraneTip");
  foreign.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  HookRig rig(w);
  auto* rope = GameObject::Find("RopeEnd")->GetComponent<CraneRope>();
  GameObject* tip = GameObject::Find("Tip");
  // Clears the joint so that AttachToCrane has to find the tip itself and cannot pass on an
  // earlier connection.
  rope->GetComponent<DistanceJoint2D>()->SetConnectedBody(nullptr);
  rope->AttachToCrane();
  EXPECT_EQ(rope->DistJoint()->connectedBody(), tip->GetComponent<Rigidbody2D>());
  EXPECT_FLOAT_EQ(rope->DistJoint()->distance(), 2);

  tip->transform().SetPosition({1, 0.5f, 0});
  rope->SetRopeLength(1.25f);
  rope->InitPosition();
  EXPECT_NEAR(rope->transform().position().x, 1, 1e-5);
  // The end hangs one rope length straight below the tip: 0.5 - 1.25 = -0.75.
  EXPECT_NEAR(rope->transform().position().y, -0.75f, 1e-5);
  EXPECT_FLOAT_EQ(rope->DistJoint()->distance(), 1.25f);

  w.RunFrames(1);
  const auto& points = rope->ropeLineRender->lineRender->positions;
  ASSERT_EQ(points.size(), 2u);
  // The rope's end is compared in x and y only, while the point at the tip has to match in depth
  // as well.
  EXPECT_EQ(Vector2(points[0]), Vector2(rope->transform().position()));
  EXPECT_EQ(points[1], tip->transform().position());
}

struct BendCase {
  float length;
  int detail;
  size_t points;
};

class RopeLineBendablePoints : public ::testing::TestWithParam<BendCase> {};

TEST_P(RopeLineBendablePoints, TakeDetailPointsPerUnitBetweenItsEnds) {
  const BendCase& c = GetParam();
  GameTestWorld w;
  GameObject& start = w.Create("Start");
  GameObject& end = w.Create("End");
  end.transform().SetPosition({c.length, 0, 0});
  GameObject& cable = w.Create("Cable");
  auto& line = cable.AddComponent<LineRenderer>();
  auto& bendable = cable.AddComponent<RopeLineBendable>();
  bendable.lineRender = &line;
  bendable.startPoint = &start.transform();
  bendable.endPoint = &end.transform();
  bendable.detail = c.detail;
  // Pulls the line down by half a unit at its middle; the two ends must stay where they are.
  bendable.sway = {0, -0.5f, 0};
  w.RunFrames(1);

  ASSERT_EQ(line.positions.size(), c.points);
  EXPECT_EQ(line.positions.front(), Vector3(0, 0, 0));
  EXPECT_EQ(line.positions.back(), Vector3(c.length, 0, 0));
  // Only an odd number of points has one exactly in the middle. The line of length 0.25 has 3, so
  // index 1 sits at x = 0.125 and y = -0.5.
  if (c.points % 2 == 1) {
    // The middle point sags by the whole sway.
    Vector3 middle = line.positions[c.points / 2];
    EXPECT_NEAR(middle.x, c.length / 2, 1e-4);
    EXPECT_NEAR(middle.y, -0.5f, 1e-4);
  }
}

// Length times detail gives the inner points, and the two ends are added: 2.5 * 4 = 10 makes 12,
// and length 0 leaves just the ends. The line of length 11 is expected to have 40 inner points,
// not 44.
INSTANTIATE_TEST_SUITE_P(Lengths, RopeLineBendablePoints,
                         ::testing::Values(BendCase{0, 4, 2}, BendCase{11, 4, 42},
                                           BendCase{2.5f, 4, 12},
                                           // 2.5 and 3.5 inner points round to the even neighbour.
                                           BendCase{0.625f, 4, 4}, BendCase{0.875f, 4, 6},
                                           BendCase{0.25f, 4, 3}),
                         [](const auto& info) {
                           return "Length" + test::NameFromNumber(info.param.length) + "_Detail" +
                                  std::to_string(info.param.detail);
                         });

TEST(CraneRopeSceneTest, AWreckingBallHangsOnTheHookFromTheStart) {
  GameTestWorld w;
  ASSERT_NE(w.LoadFixtureScene("crane/wrecking_ball_rig"), nullptr);
  auto* tool = GameObject::Find("RopeEnd/Hook/Tool")->GetComponent<CraneRopeTool>();
  // The ball is taken up during the first frames, without any finger input.
  w.RunFrames(3);
  GameObject* ball = GameObject::Find("RopeEnd/Hook/Tool/Movable_WreckingBall");
  ASSERT_NE(ball, nullptr) << "re-parented under the tool";
  EXPECT_TRUE(tool->wreckOn);
  ASSERT_TRUE(tool->pickedUpObject);
  EXPECT_EQ(tool->pickedUpObject->grabTransform().parent(), &ball->transform());
  EXPECT_FALSE(ball->GetComponent<Collider2D>()->enabled()) << "its own collider is off";

  // The hook turns to face its load; the ball, a body of its own, stays where it hangs.
  w.RunFrames(1);
  // Swings the ball out to the right by hand. Turning the tool would carry a child along, so the
  // position checks below make sure that the ball is put back where it was.
  Vector3 swung{0.9f, -2.8f, ball->transform().position().z};
  ball->transform().SetPosition(swung);
  tool->OrientGraphics();
  EXPECT_NEAR(ball->transform().position().x, swung.x, 1e-5);
  EXPECT_NEAR(ball->transform().position().y, swung.y, 1e-5);
  // With the ball out to the right, the way from it up to the rope leans left, which makes the x
  // of the up vector negative.
  EXPECT_LT(tool->transform().up().x, -0.3f) << "the hook turned from the ball to the rope";
}

}  // namespace
}  // namespace velbrook::hoistling
