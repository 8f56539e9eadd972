#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// --- exits when a collider leaves the world ---

enum class Removal {
  DisableCollider,
  DeactivateObject,
  DestroyObjectNow,
  DestroyObjectAtFrameEnd,
  DestroyCollider,
  StopSimulating,
  DisableBody,
};

struct ExitCase {
  const char* what;
  Removal removal;
  // Whether the exits arrive during the call, or only at the next step.
  bool atOnce;
};

void Remove(GameObject& box, Removal removal) {
  switch (removal) {
    case Removal::DisableCollider:
      box.GetComponent<BoxCollider2D>()->SetEnabled(false);
      break;
    case Removal::DeactivateObject:
      box.SetActive(false);
      break;
    case Removal::DestroyObjectNow:
      DestroyNow(&box);
      break;
    case Removal::DestroyObjectAtFrameEnd:
      Destroy(&box);
      break;
    case Removal::DestroyCollider:
      DestroyNow(box.GetComponent<BoxCollider2D>());
      break;
    case Removal::StopSimulating:
      box.GetComponent<Rigidbody2D>()->SetSimulated(false);
      break;
    case Removal::DisableBody:
      box.GetComponent<Rigidbody2D>()->SetEnabled(false);
      break;
  }
}

class ExitSceneTest : public ::testing::TestWithParam<ExitCase> {};

// A box resting on the ground inside a trigger. Taking its collider out of the world in any way
// ends both pairs with one exit each, and nothing more follows.
TEST_P(ExitSceneTest, LeavingTheWorldEndsContactAndTriggerOnce) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/resting_box"), nullptr);
  EventCounter& zone = CounterOf("Zone");
  EventCounter& ground = CounterOf("Ground");
  world.RunFrames(10);
  ASSERT_EQ(zone.triggerEnter, 1);
  ASSERT_EQ(ground.contactEnter, 1);
  ASSERT_GT(ground.contactStay, 5);

  Remove(Object("Box"), GetParam().removal);
  if (GetParam().atOnce) {
    EXPECT_EQ(zone.triggerExit, 1);
    EXPECT_EQ(ground.contactExit, 1);
  }
  world.RunFrames(1);
  EXPECT_EQ(zone.triggerExit, 1);
  EXPECT_EQ(ground.contactExit, 1);
  int stays = zone.triggerStay + ground.contactStay;
  world.RunFrames(10);
  EXPECT_EQ(zone.triggerStay + ground.contactStay, stays);
  EXPECT_EQ(zone.triggerExit, 1);
  EXPECT_EQ(ground.contactExit, 1);
  EXPECT_EQ(zone.triggerEnter, 1);
  EXPECT_EQ(ground.contactEnter, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, ExitSceneTest,
    ::testing::Values(ExitCase{"disable collider", Removal::DisableCollider, true},
                      ExitCase{"deactivate object", Removal::DeactivateObject, true},
                      ExitCase{"destroy object now", Removal::DestroyObjectNow, true},
                      ExitCase{"destroy object at frame end", Removal::DestroyObjectAtFrameEnd,
                               false},
                      ExitCase{"destroy collider", Removal::DestroyCollider, true},
                      ExitCase{"stop simulating", Removal::StopSimulating, true},
                      // The collider stays, on a static body of its own: static shapes never
                      // touch each other, so the pairs end at the next step.
                      ExitCase{"disable body", Removal::DisableBody, false}),
    [](const auto& info) { return CaseName(info); });

// --- what a contact reports ---

struct FallCase {
  const char* what;
  float height;
  float gravityScale;
};

class FallingBoxSceneTest : public ::testing::TestWithParam<FallCase> {};

// A box dropped from rest hits the ground at g·t: the enter carries the velocity from before the
// impact, and points whose normals face away from the other side and whose impulses stopped it.
TEST_P(FallingBoxSceneTest, EnterCarriesImpactVelocityAndPoints) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/falling_box"), nullptr);
  auto& body = Get<Rigidbody2D>("Box");
  body.SetGravityScale(GetParam().gravityScale);
  body.SetVelocity({0, 0});
  Object("Box").transform().SetPosition({0, GetParam().height + 0.5f, 0});
  EventCounter& box = CounterOf("Box");
  EventCounter& ground = CounterOf("Ground");
  ASSERT_TRUE(world.RunUntil([&] { return box.contactEnter > 0; }, 600));

  float g = std::fabs(Physics2D::gravity().y) * GetParam().gravityScale;
  float t = std::sqrt(2 * GetParam().height / g);
  EXPECT_NEAR(box.enterVelocity.y, g * t, 0.01f * g * t);
  EXPECT_NEAR(box.enterVelocity.x, 0, 1e-4f);
  EXPECT_EQ(ground.enterVelocity, -box.enterVelocity);

  ASSERT_EQ(box.enterPoints.size(), 2u);
  float impulse = 0;
  for (const ContactPoint2D& p : box.enterPoints) {
    EXPECT_NEAR(p.normal.x, 0, 1e-5f);
    EXPECT_NEAR(p.normal.y, 1, 1e-5f);
    EXPECT_NEAR(p.point.y, 0, 0.05f);
    impulse += p.normalImpulse;
  }
  EXPECT_NEAR(impulse, body.mass() * g * t, 0.1f * body.mass() * g * t);
  ASSERT_EQ(ground.enterPoints.size(), 2u);
  EXPECT_NEAR(ground.enterPoints[0].normal.y, -1, 1e-5f);
  EXPECT_EQ(box.enterOtherBody, nullptr);
  EXPECT_EQ(ground.enterOtherBody, &body);
  EXPECT_EQ(box.enterOwnCollider, Object("Box").GetComponent<BoxCollider2D>());
}

INSTANTIATE_TEST_SUITE_P(Drops, FallingBoxSceneTest,
                         ::testing::Values(FallCase{"ten metres", 10, 1},
                                           FallCase{"twenty metres", 20, 1},
                                           FallCase{"double gravity", 10, 2}),
                         [](const auto& info) { return CaseName(info); });

// A contact stays on every step while a body in it is awake, and rests while both sleep.
TEST(ContactStaySceneTest, ContactStaysWhileAwake) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/resting_box"), nullptr);
  EventCounter& ground = CounterOf("Ground");
  EventCounter& box = CounterOf("Box");
  auto& body = Get<Rigidbody2D>("Box");
  ASSERT_TRUE(world.RunUntil([&] { return ground.contactEnter > 0; }, 5));
  int start = ground.contactStay;
  world.RunFrames(20);
  ASSERT_TRUE(body.IsAwake());
  EXPECT_EQ(ground.contactStay - start, 20);
  EXPECT_EQ(box.contactStay, ground.contactStay);
  ASSERT_TRUE(world.RunUntil([&] { return body.IsSleeping(); }, 120));
  int asleep = ground.contactStay;
  world.RunFrames(10);
  EXPECT_EQ(ground.contactStay, asleep);
  EXPECT_TRUE(body.IsTouchingLayers(LayerMask::GetMask({"ground"})));
  EXPECT_FALSE(body.IsTouchingLayers(LayerMask::GetMask({"water"})));
  body.WakeUp();
  world.RunFrames(3);
  EXPECT_EQ(ground.contactStay, asleep + 3);
  EXPECT_EQ(ground.contactExit, 0);
}

// Turning a solid into a trigger ends the contact and begins a trigger overlap in its place.
TEST(TriggerSwitchSceneTest, SwitchingToTriggerTurnsTheContactIntoAnOverlap) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/resting_box"), nullptr);
  world.RunFrames(10);
  EventCounter& ground = CounterOf("Ground");
  ASSERT_EQ(ground.contactEnter, 1);
  Get<BoxCollider2D>("Ground").SetIsTrigger(true);
  EXPECT_EQ(ground.contactExit, 1);
  world.RunFrames(1);
  EXPECT_EQ(ground.triggerEnter, 1);
  world.RunFor(1);
  EXPECT_LT(PlanarPosition("Box").y, -1);
  EXPECT_EQ(ground.contactEnter, 1);
}

// The same scene run twice ends with the same poses, to the bit.
TEST(DeterminismSceneTest, SameSceneSameResult) {
  std::vector<Vector3> runs[2];
  for (auto& poses : runs) {
    TestWorld world;
    ASSERT_NE(world.LoadFixtureScene("physics/trigger_stay"), nullptr);
    Get<Rigidbody2D>("Visitor 2").SetVelocity({3, 6});
    Get<Rigidbody2D>("Visitor 1").SetAngularVelocity(400);
    world.RunFor(2);
    for (const char* name : {"Visitor 0", "Visitor 1", "Visitor 2", "Visitor 3"}) {
      poses.push_back(Object(name).transform().position());
      poses.push_back(Object(name).transform().eulerAngles());
    }
  }
  EXPECT_EQ(runs[0], runs[1]);
}

// --- layers ---

struct LayerCase {
  const char* what;
  int boxLayer;
  int groundLayer;
  bool ignored;
};

class LayerSceneTest : public ::testing::TestWithParam<LayerCase> {};

// The project's collision matrix decides whether two layers touch, for all 32 layers.
TEST_P(LayerSceneTest, MatrixDecidesWhetherTheBoxLands) {
  TestWorld world;
  const LayerCase& c = GetParam();
  Physics2D::IgnoreLayerCollision(c.boxLayer, c.groundLayer, c.ignored);
  ASSERT_NE(world.LoadFixtureScene("physics/falling_box"), nullptr);
  Object("Box").SetLayer(c.boxLayer);
  Object("Ground").SetLayer(c.groundLayer);
  world.RunFor(2.5);
  if (c.ignored) {
    EXPECT_LT(PlanarPosition("Box").y, -5);
    EXPECT_EQ(CounterOf("Box").contactEnter, 0);
  } else {
    EXPECT_NEAR(PlanarPosition("Box").y, 0.5f, 0.02f);
    EXPECT_EQ(CounterOf("Box").contactEnter, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerSceneTest,
                         ::testing::Values(LayerCase{"named layers collide", 8, 9, false},
                                           LayerCase{"named layers ignored", 8, 9, true},
                                           LayerCase{"high layers collide", 20, 31, false},
                                           LayerCase{"high layers ignored", 20, 31, true},
                                           LayerCase{"layer 31 with itself", 31, 31, true},
                                           LayerCase{"low with high", 0, 17, true}),
                         [](const auto& info) { return CaseName(info); });

TEST(LayerChangeSceneTest, LayerChangeTakesEffectAtTheNextStep) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/resting_box"), nullptr);
  int junk = LayerMask::NameToLayer("junk");
  Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("craneobjects"), junk);
  world.RunFrames(10);
  EventCounter& ground = CounterOf("Ground");
  ASSERT_EQ(ground.contactEnter, 1);
  Object("Ground").SetLayer(junk);
  EXPECT_EQ(ground.contactExit, 0);
  world.RunFrames(1);
  EXPECT_EQ(ground.contactExit, 1);
  world.RunFrames(30);
  EXPECT_LT(PlanarPosition("Box").y, 0);
}

// --- callbacks that change the world ---

class Remover : public Behaviour {
 public:
  Removal removal = Removal::DestroyObjectNow;
  void OnTriggerEnter(Collider2D& other) override { Remove(other.gameObject(), removal); }
};

class RemovalInCallbackSceneTest : public ::testing::TestWithParam<ExitCase> {};

// A trigger that takes away whatever enters it, from inside its enter: every box that entered
// leaves again with one exit, and nothing else is sent about it.
TEST_P(RemovalInCallbackSceneTest, ReceiverMayRemoveWhatItTouches) {
  TestWorld world;
  GameObject& zone = world.Create("Zone");
  auto& area = zone.AddComponent<BoxCollider2D>();
  area.SetIsTrigger(true);
  area.SetSize({10, 2});
  EventCounter& counter = zone.AddComponent<EventCounter>();
  zone.AddComponent<Remover>().removal = GetParam().removal;
  for (int i = 0; i < 4; ++i) {
    GameObject& box = world.Create("Box " + std::to_string(i));
    box.transform().SetPosition({2.0f * i - 3, 2.0f + i, 0});
    box.AddComponent<Rigidbody2D>();
    box.AddComponent<BoxCollider2D>();
  }
  world.RunFor(2);
  EXPECT_EQ(counter.triggerEnter, 4);
  EXPECT_EQ(counter.triggerExit, 4);
  world.RunFrames(5);
  EXPECT_EQ(counter.triggerExit, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, RemovalInCallbackSceneTest,
    ::testing::Values(ExitCase{"destroy now", Removal::DestroyObjectNow, true},
                      ExitCase{"destroy at frame end", Removal::DestroyObjectAtFrameEnd, false},
                      ExitCase{"deactivate", Removal::DeactivateObject, true},
                      ExitCase{"disable collider", Removal::DisableCollider, true},
                      ExitCase{"stop simulating", Removal::StopSimulating, true}),
    [](const auto& info) { return CaseName(info); });

}  // namespace
}  // namespace velbrook::test
