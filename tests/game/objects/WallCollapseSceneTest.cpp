/*
 * Tests when a sprung pile gives way to a finger dragging it to the left. The rig supplies a
 * camera, a hook, the spring and hinge, three loose pieces and an object to switch on; the tests
 * then feed mouse input in pixels and watch the pile's break counter. Counting needs both a
 * stretched spring and a finger held left of the line. Going over fifty breaks the pile, while
 * crossing back or letting go returns the count to zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/WallCollapse.h"
#include "game/objects/WallCollapseEffect.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A pile held by a stiff spring at the origin and pulled 2 units to the left by a hook at the
// end of its hinge, under a camera that sees x from about -8.9 to 8.9. The finger counts as
// pulling left of x = -5.
struct PileRig {
  explicit PileRig(GameTestWorld& w) {
    GameObject& camera = w.Create("Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>();
    GameObject& hookObject = w.Create("Hook");
    hookObject.transform().SetPosition({-2, 0, 0});
    hook = &hookObject.AddComponent<Rigidbody2D>();
    hook->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject& root = w.Create("Pile");
    // Kept inactive until every field is set, so the pile does not come to life with its joints or
    // break lists still missing.
    root.SetActive(false);
    root.transform().SetPosition({-2, 0, 0});
    root.AddComponent<Rigidbody2D>();
    root.AddComponent<BoxCollider2D>();
    spring = &root.AddComponent<SpringJoint2D>();
    spring->SetAutoConfigureConnectedAnchor(false);
    spring->SetConnectedAnchor({0, 0});
    spring->SetAutoConfigureDistance(false);
    // With its anchor at the origin and a rest length of almost zero, the spring is stretched by
    // about 2 units while the hook holds the pile at x = -2.
    spring->SetDistance(0.01f);
    spring->SetFrequency(5);
    auto& hinge = root.AddComponent<HingeJoint2D>();
    hinge.SetConnectedBody(hook);
    pile = &root.AddComponent<WallCollapse>();
    pile->_spring = spring;
    pile->_hinge = &hinge;
    pile->breakDistanceFromMiddle = 5;
    // A flat curve of 1, so the curve itself does not change the shake over time.
    pile->shakeCurve = AnimationCurve::Linear(0, 1, 1, 1);
    for (int i = 0; i < 3; ++i) {
      GameObject& piece = w.Create("Scrap", &root);
      piece.AddComponent<SpriteRenderer>();
      piece.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
      pile->effectOnBreak.emplace_back(&piece.AddComponent<WallCollapseEffect>());
    }
    GameObject& ruin = w.Create("Ruin");
    pile->activateOnBreak.emplace_back(&ruin);
    root.SetActive(true);
  }
  // The reference alone is not enough: the joint must also still be part of the physics world.
  bool SpringHolds() const { return pile->_spring && pile->_spring->isInWorld(); }

  Rigidbody2D* hook;
  SpringJoint2D* spring;
  WallCollapse* pile;
};

// About 72 pixels make one unit, which puts the line at x = -5 near pixel 280, between these two
// positions.
constexpr float kLeftOfTheLine = 50;    // pixels: x about -8.2
constexpr float kRightOfTheLine = 400;  // pixels: x about -3.3

TEST(WallCollapseSceneTest, AFingerLeftOfTheLineForMoreThanFiftyStepsBreaksTheSpring) {
  GameTestWorld w;
  PileRig rig(w);
  w.RunFrames(2);
  EXPECT_FALSE(rig.pile->activateOnBreak[0]->activeSelf());
  w.MouseDown(kLeftOfTheLine, 360);
  ASSERT_TRUE(w.RunUntil([&] { return rig.pile->breakCounter == 50; }, 120));
  // An infinite break force means the spring cannot break yet; the limit is strict, so step 51 is
  // the one that triggers it.
  EXPECT_TRUE(std::isinf(rig.spring->breakForce())) << "fifty steps are not more than fifty";
  ASSERT_TRUE(w.RunUntil([&] { return rig.pile->TriggerDone; }, 5));
  EXPECT_EQ(rig.pile->breakCounter, 51);
  EXPECT_FALSE(rig.pile->_isActive);
  EXPECT_TRUE(rig.pile->activateOnBreak[0]->activeSelf());
  for (const Ref<WallCollapseEffect>& piece : rig.pile->effectOnBreak) {
    EXPECT_TRUE(piece->effectActive);
    // The pieces have left the pile's hierarchy and fly on their own.
    EXPECT_EQ(piece->transform().parent(), nullptr);
    EXPECT_LT(piece->GetComponent<Rigidbody2D>()->velocity().x, 0) << "pieces fly off left";
  }
  w.MouseUp(kLeftOfTheLine, 360);
}

TEST(WallCollapseSceneTest, APullThatStopsOrStaysRightOfTheLineStartsTheCountAgain) {
  GameTestWorld w;
  PileRig rig(w);
  w.RunFrames(2);
  w.MouseDown(kLeftOfTheLine, 360);
  // Forty stays below the limit, but two runs of forty make eighty: if the count were kept instead
  // of restarted, the second run would break the spring.
  ASSERT_TRUE(w.RunUntil([&] { return rig.pile->breakCounter == 40; }, 120));
  w.MouseMove(kRightOfTheLine, 360);
  w.RunFrames(2);
  EXPECT_EQ(rig.pile->breakCounter, 0);
  EXPECT_EQ(rig.pile->shakeMultiplier, 0);
  w.MouseMove(kLeftOfTheLine, 360);
  ASSERT_TRUE(w.RunUntil([&] { return rig.pile->breakCounter == 40; }, 120));
  w.MouseUp(kLeftOfTheLine, 360);
  w.RunFrames(2);
  EXPECT_EQ(rig.pile->breakCounter, 0);
  EXPECT_TRUE(rig.SpringHolds());
  EXPECT_FALSE(rig.pile->TriggerDone);
}

TEST(WallCollapseSceneTest, ASlackSpringNeitherCountsNorShakes) {
  GameTestWorld w;
  PileRig rig(w);
  // Hook and pile move together onto the spring's anchor, which leaves no stretch while the hinge
  // stays aligned. The finger is held left of the line all the same, so the slack spring is what
  // keeps the count at zero.
  rig.hook->transform().SetPosition({0, 0, 0});
  rig.pile->transform().SetPosition({0, 0, 0});
  w.RunFrames(2);
  w.MouseDown(kLeftOfTheLine, 360);
  w.RunFor(1.5);
  EXPECT_EQ(rig.pile->breakCounter, 0);
  EXPECT_TRUE(rig.SpringHolds());
  w.MouseUp(kLeftOfTheLine, 360);
}

}  // namespace
}  // namespace velbrook::hoistling
