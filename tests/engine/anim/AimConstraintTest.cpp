/*
 * Checks that an aim constraint turns a joint towards its source, on top of what the animator
 * wrote in the same frame. One fixture holds the head at 30 degrees by a looping clip and puts the
 * source at 90, so the angle read after a few frames tells how far the constraint went. The mirror
 * tests build their own rig without an animator and look at the drawn direction instead of the
 * angle.
 */
#include "engine/anim/AimConstraint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/object/Transform.h"
#include "tests/engine/anim/AnimTestKit.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// A head whose animator holds it turned 30 degrees, and a target straight above it.
class AimConstraintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& rig = w.Create("Rig");
    head = &w.Create("Head", &rig).transform();
    target = &w.Create("Target").transform();
    // The head stays at the origin, so this source lies at 90 degrees.
    target->SetPosition({0, 5, 0});
    auto c = MakeController(R"({ "layers": [ { "name": "Base", "defaultState": "Pose",
        "states": [ { "name": "Pose" } ] } ] })");
    // Both keys hold 30, so the animated pose is the same at whatever time a test reads it.
    SetClip(*c, 0, "Pose", MakeClip("pose", R"({ "length": 1, "loop": true, "curves": [
        { "path": "Head", "property": "localEulerAngles.z", "curve": [[0, 30], [1, 30]] } ] })"));
    rig.AddComponent<Animator>().SetRuntimeAnimatorController(c);
    aim = &rig.AddComponent<AimConstraint>();
    aim->constrainedObject = head;
    aim->SetSource(target);
  }

  // The rig itself is not turned in this fixture, so the world angle equals the head's local one.
  float HeadAngle() const { return head->eulerAngles().z; }

  TestWorld w;
  Transform* head = nullptr;
  Transform* target = nullptr;
  AimConstraint* aim = nullptr;
};

// The two weights multiply, and the result is 30 + (90 - 30) * weight * sourceWeight: half of
// either gives 60. A weight of 2 must still end at 90, so the blend is held at full.
struct WeightCase {
  float weight;
  float sourceWeight;
  float angle;
};

class AimConstraintWeightTest : public AimConstraintTest,
                                public ::testing::WithParamInterface<WeightCase> {};

// The blend is measured from the animated pose (30), not from the last frame's aim, so it holds
// still from frame to frame.
TEST_P(AimConstraintWeightTest, BlendsFromTheAnimatedPoseTowardsTheSource) {
  aim->weight = GetParam().weight;
  aim->sourceWeight = GetParam().sourceWeight;
  // One frame would not show a creeping blend: at half weight, starting from the last result would
  // give 60, 75 and then 82.5.
  w.RunFrames(3);
  EXPECT_NEAR(HeadAngle(), GetParam().angle, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Weights, AimConstraintWeightTest,
                         ::testing::Values(WeightCase{1, 1, 90}, WeightCase{0.5f, 1, 60},
                                           WeightCase{1, 0.5f, 60}, WeightCase{0, 1, 30},
                                           WeightCase{2, 1, 90}));

TEST_F(AimConstraintTest, SwitchedOffLeavesTheAnimatedPose) {
  w.RunFrames(2);
  EXPECT_NEAR(HeadAngle(), 90, 1e-2f);
  // The constraint has already turned the head to 90, so the return to 30 shows that its last aim
  // does not stick once it is off.
  aim->SetEnabled(false);
  w.RunFrames(2);
  EXPECT_NEAR(HeadAngle(), 30, 1e-2f);
}

TEST_F(AimConstraintTest, FollowsAMovingSourceAndIgnoresOneOnTheJoint) {
  w.RunFrames(1);
  // Straight to the left of the head at the origin, which is 180 degrees.
  target->SetPosition({-3, 0, 0});
  w.RunFrames(1);
  EXPECT_NEAR(HeadAngle(), 180, 1e-2f);
  // With the source on the joint there is no direction to aim along, and the animated 30 must show
  // again, not the 180 of the frame before.
  target->SetPosition(head->position());
  w.RunFrames(1);
  EXPECT_NEAR(HeadAngle(), 30, 1e-2f);
}

struct MirrorCase {
  Vector3 rigScale;
  Vector3 rigEuler;
};

class AimConstraintMirrorTest : public ::testing::TestWithParam<MirrorCase> {};

// A rig drawn mirrored (flipped by its scale, turned round about y, or both) still points its
// drawn axis at the source.
TEST_P(AimConstraintMirrorTest, AimsTheAxisAsDrawn) {
  TestWorld w;
  GameObject& rig = w.Create("Rig");
  rig.transform().SetLocalScale(GetParam().rigScale);
  rig.transform().SetLocalEulerAngles(GetParam().rigEuler);
  Transform& arm = w.Create("Arm", &rig).transform();
  Transform& target = w.Create("Target").transform();
  target.SetPosition({2, 2, 0});
  auto& aim = rig.AddComponent<AimConstraint>();
  aim.constrainedObject = &arm;
  aim.SetSource(&target);
  w.RunFrames(1);
  // Taking the local x axis through the whole transform includes the flip, which an angle read
  // from the joint would miss. The source at (2, 2) lies on the diagonal, so both parts of the
  // unit vector are the square root of 0.5, about 0.707.
  Vector2 drawn = glm::normalize(Vector2(arm.TransformVector({1, 0, 0})));
  EXPECT_NEAR(drawn.x, std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(drawn.y, std::sqrt(0.5f), 1e-3f);
}

// In the last case the flip and the half turn cancel out along x, so a constraint that corrects
// for just one of them fails there.
INSTANTIATE_TEST_SUITE_P(Mirrors, AimConstraintMirrorTest,
                         ::testing::Values(MirrorCase{{1, 1, 1}, {0, 0, 0}},
                                           MirrorCase{{-1, 1, 1}, {0, 0, 0}},
                                           MirrorCase{{1, 1, 1}, {0, 180, 0}},
                                           MirrorCase{{-1, 1, 1}, {0, 180, 0}}));

}  // namespace
}  // namespace velbrook::test
