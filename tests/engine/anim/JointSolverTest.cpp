/*
 * Checks that a joint can be turned towards a point and that the tip of a two-bone chain can be
 * placed on a target. Positions are compared in x and y only, so the poses are judged as flat
 * ones. The reach tests share a small arm whose elbow bend has to survive the solve.
 */
#include <gtest/gtest.h>

#include "engine/anim/JointSolver.h"
#include "engine/core/object/GameObject.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(JointSolverTest, PointAtTurnsTheRightAxisTowardsTheTarget) {
  TestWorld w;
  Transform& joint = w.Create("Joint").transform();
  joint.SetPosition({1, 1, 0});
  JointSolver::PointAt(joint, {1, 4, 0});
  ExpectNear(joint.right(), {0, 1, 0});
  JointSolver::PointAt(joint, {-2, 1, 0});
  ExpectNear(joint.right(), {-1, 0, 0});
  // The target now lies on the joint itself and gives no direction, so the last rotation has to
  // stay.
  JointSolver::PointAt(joint, {1, 1, 0});
  ExpectNear(joint.right(), {-1, 0, 0});
}

// An arm of two unit bones from the origin, bent upwards at its elbow.
struct Arm {
  explicit Arm(TestWorld& w)
      : root(w.Create("Root").transform()),
        mid(w.Create("Mid", &root.gameObject()).transform()),
        end(w.Create("End", &mid.gameObject()).transform()) {
    mid.SetLocalPosition({1, 0, 0});
    end.SetLocalPosition({1, 0, 0});
    mid.SetLocalEulerAngles({0, 0, 30});
  }
  // Declared from parent to child: members initialise in this order, and each bone needs the one
  // before it as its parent.
  Transform& root;
  Transform& mid;
  Transform& end;
};

TEST(JointSolverTest, TwoBonesReachATargetWithinReachAndKeepTheirBend) {
  TestWorld w;
  Arm arm(w);
  // The target is about 1.34 from the root, inside the reach of 1 + 1 = 2.
  ASSERT_TRUE(JointSolver::ReachTwoBone(arm.end, {1.2f, -0.6f, 0}));
  ExpectNear(arm.end.position(), {1.2f, -0.6f, 0});
  EXPECT_NEAR(glm::length(arm.mid.position() - arm.root.position()), 1, 1e-4f);
  // Still bending to the left of the upper bone.
  Vector3 upper = arm.mid.position() - arm.root.position();
  Vector3 lower = arm.end.position() - arm.mid.position();
  EXPECT_GT(upper.x * lower.y - upper.y * lower.x, 0);
}

TEST(JointSolverTest, TwoBonesStretchTowardsATargetOutOfReach) {
  TestWorld w;
  Arm arm(w);
  // Out of reach still counts as success: the arm straightens and its end stops at length 2 on the
  // way to 5.
  ASSERT_TRUE(JointSolver::ReachTwoBone(arm.end, {0, 5, 0}));
  ExpectNear(arm.end.position(), {0, 2, 0});
}

TEST(JointSolverTest, AnEndWithoutGrandparentMovesNothing) {
  TestWorld w;
  Transform& parent = w.Create("Parent").transform();
  Transform& end = w.Create("End", &parent.gameObject()).transform();
  end.SetLocalPosition({1, 0, 0});
  EXPECT_FALSE(JointSolver::ReachTwoBone(end, {0, 1, 0}));
  ExpectNear(end.position(), {1, 0, 0});
}

}  // namespace
}  // namespace velbrook::test
