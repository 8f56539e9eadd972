/*
 * Moves a crane's target around its hinge and checks how the distance drives the strain flags, the
 * animation layer and the arm's pose. Each target goes through CranePointController, which turns
 * and telescopes the arm and makes CraneOverExtender start or stop straining. The strain has a
 * start limit and a separate stop limit, so a result depends on the targets set before it and the
 * order of the Reach calls matters.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/files/Assets.h"
#include "engine/core/reflection/Json.h"
#include "game/crane/CraneOverExtender.h"
#include "game/crane/CranePointController.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A point controller whose hinge sits at its own origin, with the crane's animator.
struct ArmRig {
  // The hinge stays at the origin and ArmBeginning hangs under it, so target coordinates are also
  // offsets from the hinge, and the arm's length can be read as a local position.
  explicit ArmRig(GameTestWorld& w) {
    GameObject& root = w.Create("Crane");
    animator = &root.AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Assets::Load<AnimatorController>("animation/crane"));
    extender = &root.AddComponent<CraneOverExtender>();
    extender->animator = animator;
    extender->animatorLayer = 2;
    extender->fadeTime = 0.5f;
    point = &root.AddComponent<CranePointController>();
    point->craneOverExtender = extender;
    point->controlArea = {-10, -10, 20, 20};
    point->rotateArmHinge = &w.Create("Hinge", &root).transform();
    point->ArmBeginning =
        &w.Create("ArmBeginning", &point->rotateArmHinge->gameObject()).transform();
  }
  // Places the target at (x, y) from the hinge.
  void Reach(float x, float y) { point->SetNormalizedPosition((x + 10) / 20, (y + 10) / 20); }
  Animator* animator;
  CraneOverExtender* extender;
  CranePointController* point;
};

TEST(CraneOverExtenderSceneTest, OverExtensionStartsPastTheReachAndStopsHalfAUnitInside) {
  GameTestWorld w;
  ArmRig rig(w);
  w.RunFrames(1);
  rig.Reach(3, 4);  // exactly maxExtension (5) away
  EXPECT_FALSE(rig.extender->overExtending) << "at the limit nothing starts";

  rig.Reach(3, 4.01f);
  EXPECT_TRUE(rig.extender->overExtending);
  // The state may still be fading in or may already have arrived, so either answer counts.
  EXPECT_TRUE(rig.animator->GetNextAnimatorStateInfo(2).IsName("OverExtend") ||
              rig.animator->GetCurrentAnimatorStateInfo(2).IsName("OverExtend"));
  // Slightly longer than the fadeTime of 0.5, so the layer weight has reached its end value.
  w.RunFor(0.6);
  EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(2), 1) << "faded in";

  // Strain starts beyond 5 but ends only below 4.5. Without this gap a target resting near the
  // limit would switch the animation on and off.
  for (float y : {4.0f, 3.4f}) {  // 5 and 4.6 away: inside the band, the strain goes on
    rig.Reach(3, y);
    EXPECT_TRUE(rig.extender->overExtending) << "at distance " << glm::length(Vector2(3, y));
  }
  rig.Reach(3, 3.2f);  // 4.39 away
  EXPECT_FALSE(rig.extender->overExtending);
  w.RunFor(0.6);
  EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(2), 0) << "faded out";
}

TEST(CraneOverExtenderSceneTest, UnderExtensionHasTheSameBandAtTheShortEnd) {
  GameTestWorld w;
  ArmRig rig(w);
  w.RunFrames(1);
  // Strain starts below 2.2 and ends only above 2.2 + 0.5 = 2.7, so 2.6 keeps it and 2.8 ends it.
  rig.Reach(0, 2.1f);
  EXPECT_TRUE(rig.extender->underExtending);
  EXPECT_FALSE(rig.extender->overExtending);
  rig.Reach(0, 2.6f);  // within 0.5 of minExtension (2.2)
  EXPECT_TRUE(rig.extender->underExtending);
  rig.Reach(0, 2.8f);
  EXPECT_FALSE(rig.extender->underExtending);

  // Straight from too short to too far switches the animation over.
  rig.Reach(0, 1);
  rig.Reach(0, 6);
  EXPECT_TRUE(rig.extender->overExtending);
  EXPECT_FALSE(rig.extender->underExtending);
}

TEST(CraneOverExtenderSceneTest, TheArmTurnsTowardsTheTargetAndTelescopesWithinItsReach) {
  GameTestWorld w;
  ArmRig rig(w);
  w.RunFrames(1);
  rig.Reach(0, 4);
  // The hinge's local -y axis is the arm; it points at the target.
  Vector3 arm = rig.point->rotateArmHinge->rotation() * Vector3(0, -1, 0);
  EXPECT_NEAR(arm.x, 0, 1e-4);
  EXPECT_NEAR(arm.y, 1, 1e-4);
  EXPECT_NEAR(rig.point->armRotationTarget, 90, 1e-3);
  // The local offset is the distance times 0.33, with the distance held between 2.2 and 5. Here 4
  // gives -1.32; below, 8 counts as 5 and gives -1.65, and 1 counts as 2.2 and gives -0.726.
  EXPECT_NEAR(rig.point->ArmBeginning->localPosition().y, -4 * 0.33f, 1e-4);
  rig.Reach(-8, 0);
  EXPECT_NEAR(rig.point->ArmBeginning->localPosition().y, -5 * 0.33f, 1e-4) << "at most 5";
  rig.Reach(1, 0);
  EXPECT_NEAR(rig.point->ArmBeginning->localPosition().y, -2.2f * 0.33f, 1e-4) << "at least 2.2";
}

}  // namespace
}  // namespace velbrook::hoistling
