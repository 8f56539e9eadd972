#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

struct PullCase {
  const char* what;
  const char* body;
  Vector2 start;
  bool pulled;
};

class PointEffectorSceneTest : public ::testing::TestWithParam<PullCase> {};

// The magnet pulls bodies inside its trigger on the layers of its mask, and nothing else.
TEST_P(PointEffectorSceneTest, PullsOnlyBodiesOfItsMaskInside) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/effector"), nullptr);
  world.RunFor(0.5);
  Vector2 now = PlanarPosition(GetParam().body);
  float before =
      std::sqrt(GetParam().start.x * GetParam().start.x + GetParam().start.y * GetParam().start.y);
  float after = std::sqrt(now.x * now.x + now.y * now.y);
  if (GetParam().pulled) {
    EXPECT_LT(after, before - 0.5f);
    EXPECT_NEAR(now.y, GetParam().start.y, 1e-3f);
  } else {
    EXPECT_EQ(now, GetParam().start);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, PointEffectorSceneTest,
    ::testing::Values(PullCase{"crate on its mask", "Crate", {2, 0}, true},
                      PullCase{"junk on another layer", "Junk", {-2, 0}, false},
                      PullCase{"crate outside the field", "Far", {0, 6}, false}),
    [](const auto& info) { return CaseName(info); });

TEST(PointEffectorMaskSceneTest, MaskChangeAndDisablingTakeEffect) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/effector"), nullptr);
  auto& magnet = Get<PointEffector2D>("Magnet");
  magnet.SetColliderMask(LayerMask::GetMask({"junk"}));
  world.RunFor(0.5);
  EXPECT_EQ(PlanarPosition("Crate"), Vector2(2, 0));
  EXPECT_GT(PlanarPosition("Junk").x, -1.5f);
  magnet.SetEnabled(false);
  Vector2 velocity = Get<Rigidbody2D>("Junk").velocity();
  world.RunFrames(5);
  EXPECT_EQ(Get<Rigidbody2D>("Junk").velocity(), velocity);
}

struct FloatCase {
  const char* what;
  float mass;
  float restY;  // of the box's centre; below -3 means it sank
};

class BuoyancySceneTest : public ::testing::TestWithParam<FloatCase> {};

// A unit box in water of density 2 floats with mass / 2 of its height under the surface (y = 0);
// one heavier than the water it can displace sinks.
TEST_P(BuoyancySceneTest, FloatsAtTheDepthItsMassDisplaces) {
  TestWorld world;
  GameObject& pool = world.Create("Pool");
  pool.transform().SetPosition({0, -5, 0});
  auto& water = pool.AddComponent<BoxCollider2D>();
  water.SetSize({10, 10});
  water.SetIsTrigger(true);
  water.SetUsedByEffector(true);
  auto& buoyancy = pool.AddComponent<BuoyancyEffector2D>();
  buoyancy.surfaceLevel = 5;
  buoyancy.density = 2;
  buoyancy.linearDrag = 8;
  GameObject& box = world.Create("Box");
  box.transform().SetPosition({0, 1, 0});
  auto& body = box.AddComponent<Rigidbody2D>();
  body.SetMass(GetParam().mass);
  // A square this light would float on its edge; held upright its depth is plain to check.
  body.SetFreezeRotation(true);
  box.AddComponent<BoxCollider2D>();
  world.RunFor(8);
  float y = PlanarPosition("Box").y;
  if (GetParam().restY < -3) {
    EXPECT_LT(y, -3);
  } else {
    EXPECT_NEAR(y, GetParam().restY, 0.03f);
  }
}

INSTANTIATE_TEST_SUITE_P(Masses, BuoyancySceneTest,
                         ::testing::Values(FloatCase{"light", 0.5f, 0.25f},
                                           FloatCase{"half submerged", 1, 0},
                                           FloatCase{"heavier than its water", 3, -10}),
                         [](const auto& info) { return CaseName(info); });

}  // namespace
}  // namespace velbrook::test
