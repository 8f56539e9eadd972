#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// --- a collider on a child belongs to the body above it ---

struct CartCase {
  const char* what;
  float angle;
  float scale;
  Vector2 footOffset;  // where the foot ends up relative to the cart
  float restY;         // of the cart
};

class ChildColliderSceneTest : public ::testing::TestWithParam<CartCase> {};

// The cart has no shape of its own: it lands on its child's foot, turned and scaled with it, and
// the foot's events reach both the foot's and the cart's behaviours.
TEST_P(ChildColliderSceneTest, ChildColliderMovesWithItsParentsBody) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/child_collider"), nullptr);
  const CartCase& c = GetParam();
  Transform& cart = Object("Cart").transform();
  cart.SetEulerAngles({0, 0, c.angle});
  cart.SetLocalScale({c.scale, c.scale, 1});
  world.RunFor(3);
  auto& foot = Get<BoxCollider2D>("Foot");
  EXPECT_EQ(foot.attachedRigidbody(), &Get<Rigidbody2D>("Cart"));
  EXPECT_NEAR(PlanarPosition("Cart").y, c.restY, 0.03f);
  Vector2 offset = PlanarPosition("Foot") - PlanarPosition("Cart");
  EXPECT_NEAR(offset.x, c.footOffset.x, 1e-3f);
  EXPECT_NEAR(offset.y, c.footOffset.y, 1e-3f);
  Rect b = foot.bounds();
  EXPECT_NEAR(b.center().x, PlanarPosition("Foot").x, 1e-3f);
  EXPECT_NEAR(b.y, 0, 0.03f);
  EXPECT_NEAR(b.width, c.scale, 1e-3f);
  for (const char* name : {"Cart", "Foot"}) {
    EXPECT_EQ(CounterOf(name).contactEnter, 1) << name;
    EXPECT_EQ(CounterOf(name).triggerEnter, 1) << name;
  }
  EXPECT_EQ(CounterOf("Ground").contactEnter, 1);
}

INSTANTIATE_TEST_SUITE_P(Carts, ChildColliderSceneTest,
                         ::testing::Values(CartCase{"upright", 0, 1, {0, -1}, 1.5f},
                                           CartCase{"turned a quarter", 90, 1, {1, 0}, 0.5f},
                                           CartCase{"scaled twice", 0, 2, {0, -2}, 3}),
                         [](const auto& info) { return CaseName(info); });

// Moving the foot on the resting cart reshapes the body before the next step: the cart is
// lifted by the new foot, and the contact with the ground goes on without a new enter.
TEST(ChildColliderMoveSceneTest, MovingAChildColliderReshapesItsBody) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/child_collider"), nullptr);
  world.RunFor(3);
  ASSERT_NEAR(PlanarPosition("Cart").y, 1.5f, 0.03f);
  Object("Foot").transform().SetLocalPosition({0, -1.5f, 0});
  world.RunFor(1);
  EXPECT_NEAR(PlanarPosition("Cart").y, 2.0f, 0.03f);
  EXPECT_EQ(CounterOf("Ground").contactEnter, 1);
  EXPECT_EQ(CounterOf("Ground").contactExit, 0);
}

// --- bodies joining and leaving ---

// Disabling the cart's body leaves the foot standing where it is, on a body of its own;
// enabling it again takes the foot back, and the cart falls on.
TEST(ChildColliderMoveSceneTest, FootChangesBodyWhenTheBodyComesAndGoes) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/child_collider"), nullptr);
  world.RunFrames(5);
  auto& body = Get<Rigidbody2D>("Cart");
  auto& foot = Get<BoxCollider2D>("Foot");
  body.SetEnabled(false);
  EXPECT_EQ(foot.attachedRigidbody(), nullptr);
  float y = PlanarPosition("Cart").y;
  world.RunFrames(10);
  EXPECT_EQ(PlanarPosition("Cart").y, y);
  EXPECT_TRUE(foot.OverlapPoint(PlanarPosition("Foot")));
  body.SetEnabled(true);
  EXPECT_EQ(foot.attachedRigidbody(), &body);
  world.RunFor(3);
  EXPECT_NEAR(PlanarPosition("Cart").y, 1.5f, 0.03f);
}

// --- transforms ---

// Moving a transform moves its body; the body writes back x, y and the z turn only.
TEST(TransformSyncSceneTest, BodyKeepsDepthAndTiltAndFollowsMoves) {
  TestWorld world;
  GameObject& g = world.Create("Spinner");
  g.transform().SetPosition({1, 2, 3});
  g.transform().SetEulerAngles({20, 30, 0});
  auto& body = g.AddComponent<Rigidbody2D>();
  g.AddComponent<BoxCollider2D>();
  body.SetGravityScale(0);
  body.SetAngularDrag(0);
  body.SetAngularVelocity(90);
  world.RunFor(0.5);
  Vector3 e = g.transform().eulerAngles();
  EXPECT_NEAR(e.x, 20, 1e-3f);
  EXPECT_NEAR(e.y, 30, 1e-3f);
  EXPECT_NEAR(e.z, 45, 0.5f);
  EXPECT_FLOAT_EQ(g.transform().position().z, 3);
  EXPECT_NEAR(body.rotation(), 45, 0.5f);

  g.transform().SetPosition({-4, 7, 3});
  world.RunFrames(1);
  EXPECT_NEAR(body.position().x, -4, 1e-4f);
  EXPECT_NEAR(body.position().y, 7, 1e-4f);
  EXPECT_TRUE(Get<BoxCollider2D>("Spinner").OverlapPoint({-4, 7}));
  EXPECT_NEAR(body.angularVelocity(), 90, 1e-3f);
}

// Moving an ancestor without a body moves what it carries: a sleeping body and a static
// collider.
TEST(TransformSyncSceneTest, MovingAnAncestorMovesItsBodiesAndColliders) {
  TestWorld world;
  GameObject& cart = world.Create("Cart");
  GameObject& crate = world.Create("Crate", &cart);
  auto& body = crate.AddComponent<Rigidbody2D>();
  crate.AddComponent<BoxCollider2D>();
  body.SetGravityScale(0);
  GameObject& wall = world.Create("Wall", &cart);
  wall.transform().SetLocalPosition({3, 0, 0});
  wall.AddComponent<BoxCollider2D>();
  world.RunFrames(2);
  body.Sleep();
  cart.transform().SetPosition({10, 5, 0});
  world.RunFrames(1);
  EXPECT_NEAR(body.position().x, 10, 1e-4f);
  EXPECT_NEAR(body.position().y, 5, 1e-4f);
  EXPECT_TRUE(wall.GetComponent<BoxCollider2D>()->OverlapPoint({13, 5}));
  EXPECT_FALSE(wall.GetComponent<BoxCollider2D>()->OverlapPoint({3, 0}));
}

// --- mass ---

struct MassCase {
  const char* what;
  bool autoMass;
  float mass;
  float density;
  Vector2 size;
  float expected;
};

class MassTest : public ::testing::TestWithParam<MassCase> {};

TEST_P(MassTest, MassIsExplicitOrFromArea) {
  TestWorld world;
  const MassCase& c = GetParam();
  GameObject& g = world.Create("Crate");
  auto& body = g.AddComponent<Rigidbody2D>();
  auto& box = g.AddComponent<BoxCollider2D>();
  body.SetUseAutoMass(c.autoMass);
  body.SetMass(c.mass);
  box.SetDensity(c.density);
  box.SetSize(c.size);
  world.RunFrames(1);
  EXPECT_NEAR(body.mass(), c.expected, 1e-4f);
  // Inertia follows the mass at the same shape.
  float expectedInertia = c.expected * (c.size.x * c.size.x + c.size.y * c.size.y) / 12;
  EXPECT_NEAR(body.inertia(), expectedInertia, 1e-3f * expectedInertia + 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Masses, MassTest,
    ::testing::Values(MassCase{"explicit", false, 3, 1, {1, 1}, 3},
                      MassCase{"explicit ignores density", false, 3, 7, {2, 1}, 3},
                      MassCase{"automatic", true, 3, 2, {2, 1}, 4},
                      MassCase{"automatic light", true, 3, 0.25f, {1, 1}, 0.25f}),
    [](const auto& info) { return CaseName(info); });

// --- simulation on and off ---

TEST(SimulatedSceneTest, NotSimulatedBodyLeavesContactsAndQueries) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/resting_box"), nullptr);
  world.RunFrames(10);
  auto& body = Get<Rigidbody2D>("Box");
  LayerMask crates = LayerMask::GetMask({"craneobjects"});
  ASSERT_TRUE(Physics2D::Raycast({0, 3}, {0, -1}, 5, crates));
  body.SetSimulated(false);
  EXPECT_EQ(CounterOf("Zone").triggerExit, 1);
  EXPECT_EQ(CounterOf("Ground").contactExit, 1);
  EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, -1}, 5, crates));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}, crates), nullptr);
  EXPECT_FALSE(Get<BoxCollider2D>("Box").isInWorld());
  Vector2 before = PlanarPosition("Box");
  world.RunFrames(30);
  EXPECT_EQ(PlanarPosition("Box"), before);

  body.SetSimulated(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}, crates), &Get<BoxCollider2D>("Box"));
  world.RunFrames(1);
  EXPECT_EQ(CounterOf("Zone").triggerEnter, 2);
  EXPECT_EQ(CounterOf("Ground").contactEnter, 2);
}

// --- moves ---

struct MoveCase {
  const char* what;
  Vector2 target;
  float turn;
  bool rotate;
};

class KinematicMoveSceneTest : public ::testing::TestWithParam<MoveCase> {};

// A kinematic move arrives in the one step that follows, and leaves the body's own velocity
// as it was.
TEST_P(KinematicMoveSceneTest, MoveArrivesInOneStep) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/mover"), nullptr);
  auto& mover = Get<Rigidbody2D>("Mover");
  const MoveCase& c = GetParam();
  mover.MovePosition(c.target);
  if (c.rotate) mover.MoveRotation(c.turn);
  world.RunFrames(1);
  EXPECT_NEAR(mover.position().x, c.target.x, 1e-4f);
  EXPECT_NEAR(mover.position().y, c.target.y, 1e-4f);
  EXPECT_NEAR(PlanarPosition("Mover").x, c.target.x, 1e-4f);
  if (c.rotate) {
    EXPECT_NEAR(math::DeltaAngle(mover.rotation(), c.turn), 0, 1e-3f);
  }
  EXPECT_EQ(mover.velocity(), Vector2(0, 0));
  EXPECT_EQ(mover.angularVelocity(), 0);
  world.RunFrames(5);
  EXPECT_NEAR(mover.position().x, c.target.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Moves, KinematicMoveSceneTest,
                         ::testing::Values(MoveCase{"up", {0, 1}, 0, false},
                                           MoveCase{"sideways and turned", {-1, 0.5f}, 60, true},
                                           MoveCase{"turned backwards", {0, 0}, -135, true},
                                           MoveCase{
                                               "further than a step can sweep", {0, 30}, 0, false}),
                         [](const auto& info) { return CaseName(info); });

// Moving through velocity, the kinematic box shoves the crate in its way.
TEST(KinematicPushSceneTest, MovePushesWhatIsInTheWay) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/mover"), nullptr);
  Get<Rigidbody2D>("Mover").MovePosition({1, 0});
  world.RunFrames(2);
  EXPECT_GT(Get<Rigidbody2D>("Crate").velocity().x, 1);
  EXPECT_GE(CounterOf("Crate").contactEnter, 1);
}

// --- constraints ---

TEST(ConstraintSceneTest, FrozenAxesHold) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/falling_box"), nullptr);
  auto& body = Get<Rigidbody2D>("Box");
  body.SetConstraints(RigidbodyConstraints2D::FreezePositionY);
  body.SetVelocity({2, 0});
  float y = body.position().y;
  world.RunFor(1);
  EXPECT_NEAR(body.position().y, y, 0.01f);
  EXPECT_GT(body.position().x, 1.5f);
  body.SetConstraints(RigidbodyConstraints2D::FreezePositionX |
                      RigidbodyConstraints2D::FreezeRotation);
  float x = body.position().x;
  body.SetAngularVelocity(100);
  world.RunFor(2);
  EXPECT_NEAR(body.position().x, x, 0.01f);
  EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
  EXPECT_EQ(body.angularVelocity(), 0);
}

}  // namespace
}  // namespace velbrook::test
