/*
 * Checks the 2D joints by simulating small scenes and reading positions, forces and callbacks
 * afterwards. The break and lifecycle tests mostly load a hinge fixture with a hanging "Weight";
 * most of the others build an anchor and a bob with MakeRig, attach a joint and let the world run.
 * Joints take their geometry from where the bodies stand when they are connected, so bodies are
 * placed before joints are added. Each test has its own TestWorld.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

float Length(Vector2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// --- breaking ---

struct BreakCase {
  const char* what;
  // Break force as a share of the weight the hinge holds.
  float share;
  bool breaks;
};

class HingeBreakSceneTest : public ::testing::TestWithParam<BreakCase> {};

// The weight hangs still, so the hinge carries exactly its weight: a break force below that
// breaks it on the first step, one above it never does.
TEST_P(HingeBreakSceneTest, BreaksOnlyWhenTheLoadExceedsTheBreakForce) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/hinge"), nullptr);
  auto& body = Get<Rigidbody2D>("Weight");
  float weight = body.mass() * std::fabs(Physics2D::gravity().y);
  auto& hinge = Get<HingeJoint2D>("Weight");
  // Scaling by the real weight keeps the cases valid if the fixture's mass or gravity changes: a
  // share of 0.97 is always 3% under the load, 1.03 always 3% over it.
  hinge.SetBreakForce(GetParam().share * weight);
  EventCounter& counter = CounterOf("Weight");
  world.RunFor(1);
  if (GetParam().breaks) {
    EXPECT_EQ(counter.jointBreaks, 1);
    // The break has removed the component, so hinge refers to nothing usable here; this branch
    // asks the object again and returns before the checks that read hinge.
    EXPECT_EQ(Object("Weight").GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_LT(PlanarPosition("Weight").y, 0);
    return;
  }
  EXPECT_EQ(counter.jointBreaks, 0);
  ASSERT_TRUE(hinge.isInWorld());
  // A still weight is carried in full by the hinge, so the reaction force equals mass times
  // gravity, within 1%.
  EXPECT_NEAR(Length(hinge.reactionForce()), weight, 0.01f * weight);
  EXPECT_NEAR(PlanarPosition("Weight").y, 4, 0.01f);
}

// The prefix names this suite Loads/HingeBreakSceneTest, which keeps it apart from the plain tests
// below that use HingeBreakSceneTest without the fixture class.
INSTANTIATE_TEST_SUITE_P(Loads, HingeBreakSceneTest,
                         ::testing::Values(BreakCase{"well below the load", 0.5f, true},
                                           BreakCase{"just below the load", 0.97f, true},
                                           BreakCase{"just above the load", 1.03f, false},
                                           BreakCase{"unbreakable", Joint2D::kInfinity, false}),
                         [](const auto& info) { return CaseName(info); });

// A hinge made breakable while it already holds its load breaks at the next step.
TEST(HingeBreakSceneTest, ABreakForceLoweredUnderTheLoadBreaksAtTheNextStep) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/hinge"), nullptr);
  float weight = Get<Rigidbody2D>("Weight").mass() * std::fabs(Physics2D::gravity().y);
  auto& hinge = Get<HingeJoint2D>("Weight");
  // Lets the hinge take up the load first, so the later break can come only from the lowered
  // limit.
  world.RunFrames(10);
  ASSERT_TRUE(hinge.isInWorld());
  EventCounter& counter = CounterOf("Weight");
  hinge.SetBreakForce(0.5f * weight);
  world.RunFrames(1);
  EXPECT_EQ(counter.jointBreaks, 1);
}

// The break callback sees the joint already out of the world, with the force that broke it.
TEST(HingeBreakSceneTest, BrokenJointReportsWhatBrokeIt) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/hinge"), nullptr);
  float weight = Get<Rigidbody2D>("Weight").mass() * std::fabs(Physics2D::gravity().y);
  Get<HingeJoint2D>("Weight").SetBreakForce(1);
  world.RunFrames(1);
  EventCounter& counter = CounterOf("Weight");
  ASSERT_EQ(counter.jointBreaks, 1);
  EXPECT_FALSE(counter.brokenInWorld);
  // The saved force is the load that was being carried, not the limit of 1 it exceeded.
  EXPECT_NEAR(Length(counter.brokenForce), weight, 0.01f * weight);
}

// A joint leaves with its body and comes back with it, at the same anchors.
TEST(JointLifecycleSceneTest, JointFollowsItsBodyOutAndBack) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/hinge"), nullptr);
  auto& hinge = Get<HingeJoint2D>("Weight");
  auto& body = Get<Rigidbody2D>("Weight");
  ASSERT_TRUE(hinge.isInWorld());
  body.SetEnabled(false);
  EXPECT_FALSE(hinge.isInWorld());
  body.SetEnabled(true);
  EXPECT_TRUE(hinge.isInWorld());
  world.RunFor(1);
  EXPECT_NEAR(PlanarPosition("Weight").y, 4, 0.01f);
  // An unchanged anchor shows that coming back did not measure the joint afresh.
  EXPECT_EQ(hinge.connectedAnchor(), Vector2(0, 0));
}

// A copy of an object tree joins the copy of the body its joint was connected to.
TEST(JointLifecycleSceneTest, CopiedJointConnectsToTheCopiedBody) {
  TestWorld world;
  GameObject& lamp = world.Create("Lamp");
  lamp.transform().SetPosition({0, 5, 0});
  auto& ceiling = lamp.AddComponent<Rigidbody2D>();
  // Kinematic, so gravity leaves the lamp in place and the shade has something fixed to hang from.
  ceiling.SetBodyType(RigidbodyType2D::Kinematic);
  GameObject& shade = world.Create("Shade", &lamp);
  shade.transform().SetLocalPosition({0, -1, 0});
  shade.AddComponent<Rigidbody2D>();
  shade.AddComponent<CircleCollider2D>();
  shade.AddComponent<HingeJoint2D>().SetConnectedBody(&ceiling);
  GameObject& copy = Instantiate(lamp);
  copy.transform().SetPosition({10, 5, 0});
  world.RunFor(1);
  auto* copiedHinge = copy.transform().Find("Shade")->gameObject().GetComponent<HingeJoint2D>();
  ASSERT_NE(copiedHinge, nullptr);
  // Comparing with the copy's own body catches a joint that still points at the original ceiling.
  EXPECT_EQ(copiedHinge->connectedBody(), copy.GetComponent<Rigidbody2D>());
  EXPECT_TRUE(copiedHinge->isInWorld());
  // The copied lamp stands at (10, 5) and the shade hangs 1 below it, hence (10, 4).
  Vector3 hanging = copy.transform().Find("Shade")->position();
  EXPECT_NEAR(hanging.x, 10, 0.01f);
  EXPECT_NEAR(hanging.y, 4, 0.01f);
}

// --- what each joint holds ---

struct Rig {
  // Borrowed pointers to what MakeRig created in the world; a Rig frees none of them.
  GameObject* anchor;
  GameObject* bob;
  Rigidbody2D* body;
};

// Puts a kinematic anchor at (0, 5), which gravity cannot move, and a dynamic bob at bobAt. No
// joint is made here, so the caller decides what links them and the starting offset is bobAt minus
// (0, 5).
Rig MakeRig(TestWorld& world, Vector2 bobAt) {
  GameObject& anchor = world.Create("Anchor");
  anchor.transform().SetPosition({0, 5, 0});
  anchor.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  GameObject& bob = world.Create("Bob");
  bob.transform().SetPosition({bobAt.x, bobAt.y, 0});
  auto& body = bob.AddComponent<Rigidbody2D>();
  // Without angular drag, nothing but the joint under test slows the bob's spin.
  body.SetAngularDrag(0);
  bob.AddComponent<CircleCollider2D>().SetRadius(0.2f);
  return {&anchor, &bob, &body};
}

Vector2 Planar(const GameObject& g) {
  Vector3 p = g.transform().position();
  return {p.x, p.y};
}

// One row of the joint table: join attaches and sets up the joint before the first step, check
// looks at the rig once the simulation has run.
struct JointCase {
  const char* what;
  Vector2 bobAt;
  std::function<void(Rig&)> join;
  std::function<void(Rig&)> check;
};

class JointSceneTest : public ::testing::TestWithParam<JointCase> {};

TEST_P(JointSceneTest, JointHoldsItsGeometry) {
  TestWorld world;
  Rig rig = MakeRig(world, GetParam().bobAt);
  GetParam().join(rig);
  world.RunFor(3);
  GetParam().check(rig);
}

INSTANTIATE_TEST_SUITE_P(
    Joints, JointSceneTest,
    ::testing::Values(
        JointCase{"distance keeps the swing radius",
                  {2, 5},
                  [](Rig& r) {
                    // No length is set: the joint takes the distance between the bodies as they
                    // are connected, from (2, 5) to (0, 5), which is 2.
                    r.bob->AddComponent<DistanceJoint2D>().SetConnectedBody(
                        r.anchor->GetComponent<Rigidbody2D>());
                  },
                  [](Rig& r) {
                    EXPECT_NEAR(Length(Planar(*r.bob) - Planar(*r.anchor)), 2, 0.02f);
                    EXPECT_NEAR(r.bob->GetComponent<DistanceJoint2D>()->distance(), 2, 1e-4f);
                  }},
        JointCase{
            "rope lets the bob fall to its length",
            {0.5f, 5},
            [](Rig& r) {
              auto& rope = r.bob->AddComponent<DistanceJoint2D>();
              rope.SetConnectedBody(r.anchor->GetComponent<Rigidbody2D>());
              rope.SetMaxDistanceOnly(true);
              // The bob starts only 0.5 from the anchor, so it falls freely until the rope is taut
              // at 1.5, about 1.41 below its start (the root of 1.5² - 0.5²).
              rope.SetDistance(1.5f);
            },
            [](Rig& r) { EXPECT_NEAR(Length(Planar(*r.bob) - Planar(*r.anchor)), 1.5f, 0.02f); }},
        JointCase{"spring stretches by its load",
                  {0, 4},
                  [](Rig& r) {
                    auto& spring = r.bob->AddComponent<SpringJoint2D>();
                    spring.SetConnectedBody(r.anchor->GetComponent<Rigidbody2D>());
                    spring.SetFrequency(2);
                    // Critical damping, so the bob has stopped bouncing when its length is
                    // checked.
                    spring.SetDampingRatio(1);
                    spring.SetDistance(1);
                  },
                  [](Rig& r) {
                    // Stretch of a spring of frequency f under its own bob: g / (2 pi f)^2.
                    float omega = 2 * 3.14159265f * 2;
                    // With gravity 9.81, omega is about 12.57 and the stretch 9.81 / 157.9, about
                    // 0.062, so the bob rests about 1.062 from the anchor.
                    float stretch = std::fabs(Physics2D::gravity().y) / (omega * omega);
                    EXPECT_NEAR(Length(Planar(*r.bob) - Planar(*r.anchor)), 1 + stretch, 0.01f);
                  }},
        JointCase{"slider keeps the bob on its line within limits",
                  {0, 3},
                  [](Rig& r) {
                    auto& slider = r.bob->AddComponent<SliderJoint2D>();
                    slider.SetAngle(0);
                    slider.SetUseLimits(true);
                    slider.SetLimits({-1, 1});
                    // The push has a part along the line and a part across it. The first carries
                    // the bob from x = 0 to the limit at 1; the second, like gravity, must be
                    // taken up by the slider, so y stays 3.
                    r.body->SetVelocity({5, 3});
                  },
                  [](Rig& r) {
                    EXPECT_NEAR(Planar(*r.bob).y, 3, 0.01f);
                    EXPECT_NEAR(Planar(*r.bob).x, 1, 0.02f);
                    EXPECT_NEAR(r.bob->GetComponent<SliderJoint2D>()->jointTranslation(), 1, 0.02f);
                  }},
        JointCase{"hinge motor turns at its speed",
                  {3, 3},
                  [](Rig& r) {
                    r.body->SetGravityScale(0);
                    // Neither a connected body nor an anchor is set, so the hinge pins the bob
                    // where it stands and the motor spins it in place; x must stay 3.
                    auto& hinge = r.bob->AddComponent<HingeJoint2D>();
                    hinge.SetUseMotor(true);
                    hinge.SetMotor({90, 1000});
                  },
                  [](Rig& r) {
                    EXPECT_NEAR(r.body->angularVelocity(), 90, 0.5f);
                    EXPECT_NEAR(r.bob->GetComponent<HingeJoint2D>()->jointSpeed(), 90, 0.5f);
                    EXPECT_NEAR(Planar(*r.bob).x, 3, 0.01f);
                  }},
        JointCase{"hinge limits stop the swing",
                  {1, 5},
                  [](Rig& r) {
                    auto& hinge = r.bob->AddComponent<HingeJoint2D>();
                    hinge.SetConnectedBody(r.anchor->GetComponent<Rigidbody2D>());
                    // Bob-local (-1, 0) is world (0, 5), the anchor's centre, so the bob swings on
                    // an arm of length 1 that starts level, at joint angle 0.
                    hinge.SetAnchor({-1, 0});
                    hinge.SetUseLimits(true);
                    hinge.SetLimits({-30, 30});
                  },
                  [](Rig& r) {
                    EXPECT_NEAR(r.bob->GetComponent<HingeJoint2D>()->jointAngle(), -30, 1);
                    Vector2 arm = Planar(*r.bob) - Planar(*r.anchor);
                    // As the arm starts along +x, its direction equals the joint angle. Gravity
                    // turns it clockwise to the lower limit, -30 degrees, with the bob near (0.87,
                    // 4.5).
                    EXPECT_NEAR(std::atan2(arm.y, arm.x) * math::kRad2Deg, -30, 1);
                  }}),
    [](const auto& info) { return CaseName(info); });

class CollisionBetweenJoinedTest : public ::testing::TestWithParam<bool> {};

// Two overlapping boxes joined by a hinge touch each other only when the joint lets them.
TEST_P(CollisionBetweenJoinedTest, JointDecidesWhetherItsBodiesCollide) {
  TestWorld world;
  GameObject& a = world.Create("A");
  a.AddComponent<Rigidbody2D>().SetGravityScale(0);
  a.AddComponent<CircleCollider2D>();
  GameObject& b = world.Create("B");
  b.transform().SetPosition({0.5f, 0, 0});
  b.AddComponent<Rigidbody2D>().SetGravityScale(0);
  b.AddComponent<CircleCollider2D>();
  EventCounter& counter = b.AddComponent<EventCounter>();
  auto& hinge = b.AddComponent<HingeJoint2D>();
  hinge.SetConnectedBody(a.GetComponent<Rigidbody2D>());
  hinge.SetEnableCollision(GetParam());
  world.RunFrames(5);
  // Enter comes once for a lasting touch, so five frames still give 1.
  EXPECT_EQ(counter.contactEnter, GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Joined, CollisionBetweenJoinedTest, ::testing::Bool(),
                         [](const auto& info) {
                           // A bool has no description field for CaseName to read, so the names
                           // are spelled out.
                           return std::string(info.param ? "CollisionEnabled"
                                                         : "CollisionDisabled");
                         });

// A spring's stiffness follows its bob's mass: made heavier (and woken) while hanging, the bob
// settles at the stretch its frequency gives, not deeper.
TEST(SpringJointSceneTest, StretchKeepsToTheFrequencyWhenTheBobGetsHeavier) {
  TestWorld world;
  Rig rig = MakeRig(world, {0, 4});
  auto& spring = rig.bob->AddComponent<SpringJoint2D>();
  spring.SetConnectedBody(rig.anchor->GetComponent<Rigidbody2D>());
  spring.SetFrequency(2);
  spring.SetDampingRatio(1);
  spring.SetDistance(1);
  world.RunFor(3);
  float settled = Length(Planar(*rig.bob) - Planar(*rig.anchor));
  rig.body->SetMass(4);
  // A sleeping bob would stay where it is and pass without testing anything. With a fixed
  // stiffness the stretch would grow in proportion to the mass.
  rig.body->WakeUp();
  world.RunFor(3);
  EXPECT_NEAR(Length(Planar(*rig.bob) - Planar(*rig.anchor)), settled, 0.01f);
}

// A bob at rest on a stretched spring falls asleep; the spring still holds it with its force.
TEST(SpringJointSceneTest, ASleepingBobStillFeelsTheSpringsForce) {
  TestWorld world;
  Rig rig = MakeRig(world, {0, 4});
  auto& spring = rig.bob->AddComponent<SpringJoint2D>();
  spring.SetConnectedBody(rig.anchor->GetComponent<Rigidbody2D>());
  spring.SetFrequency(2);
  spring.SetDampingRatio(1);
  spring.SetDistance(1);
  ASSERT_TRUE(world.RunUntil([&] { return rig.body->IsSleeping(); }, 600));
  // Steps on past the moment of falling asleep, so the force is read while the bob is at rest and
  // no longer moving.
  world.RunFrames(3);
  EXPECT_NEAR(Length(spring.reactionForce()), rig.body->mass() * 9.81f, 0.5f);
}

// Connecting a joint to another body at run time re-anchors it where the bodies are then.
TEST(JointReconnectSceneTest, ConnectingLaterAnchorsWhereTheBodiesAre) {
  TestWorld world;
  Rig rig = MakeRig(world, {0, 3});
  auto& hinge = rig.bob->AddComponent<HingeJoint2D>();
  // Switched off so that the bob falls freely, away from the place where the hinge was first
  // added.
  hinge.SetEnabled(false);
  world.RunFor(0.5);
  Vector2 dropped = Planar(*rig.bob);
  ASSERT_LT(dropped.y, 3);
  hinge.SetConnectedBody(rig.anchor->GetComponent<Rigidbody2D>());
  hinge.SetEnabled(true);
  EXPECT_TRUE(hinge.isInWorld());
  // The anchor is not rotated, so a plain difference gives its local coordinates: a bob at (0,
  // 1.8) gives (0, -3.2).
  Vector2 expected = dropped - Planar(*rig.anchor);
  EXPECT_NEAR(hinge.connectedAnchor().x, expected.x, 1e-3f);
  EXPECT_NEAR(hinge.connectedAnchor().y, expected.y, 1e-3f);
  // Clears the speed of the fall, so what follows tests only whether the hinge holds the bob
  // there.
  rig.body->SetVelocity({0, 0});
  world.RunFor(1);
  EXPECT_NEAR(Planar(*rig.bob).y, dropped.y, 0.01f);
}

}  // namespace
}  // namespace velbrook::test
