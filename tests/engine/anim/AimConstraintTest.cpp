#include "engine/anim/AimConstraint.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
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
    target->SetPosition({0, 5, 0});
    auto c = MakeController(R"({ "layers": [ { "name": "Base", "defaultState": "Pose",
        "states": [ { "name": "Pose" } ] } ] })");
    SetClip(*c, 0, "Pose", MakeClip("pose", R"({ "length": 1, "loop": true, "curves": [
        { "path": "Head", "property": "localEulerAngles.z", "curve": [[0, 30], [1, 30]] } ] })"));
    rig.AddComponent<Animator>().SetRuntimeAnimatorController(c);
    aim = &rig.AddComponent<AimConstraint>();
    aim->constrainedObject = head;
    aim->SetSource(target);
  }

  float HeadAngle() const { return head->eulerAngles().z; }

  TestWorld w;
  Transform* head = nullptr;
  Transform* target = nullptr;
  AimConstraint* aim = nullptr;
};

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
  aim->SetEnabled(false);
  w.RunFrames(2);
  EXPECT_NEAR(HeadAngle(), 30, 1e-2f);
}

TEST_F(AimConstraintTest, FollowsAMovingSourceAndIgnoresOneOnTheJoint) {
  w.RunFrames(1);
  target->SetPosition({-3, 0, 0});
  w.RunFrames(1);
  EXPECT_NEAR(HeadAngle(), 180, 1e-2f);
  target->SetPosition(head->position());
  w.RunFrames(1);
  EXPECT_NEAR(HeadAngle(), 30, 1e-2f);
}

}  // namespace
}  // namespace velbrook::test
