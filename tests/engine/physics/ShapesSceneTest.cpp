/*
 * Checks the outlines of the collider kinds and how bodies behave on them in a running world. A
 * table makes one collider per case and tests points inside and outside it along with its bounds,
 * without running a frame. The later tests do run the world: balls meet an edge from both sides, a
 * box lands on ground from another scene and falls once that scene is unloaded, and a joint
 * without a body is reported and stays out of the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// One collider with its expected outline. Points and bounds are relative to the object's position
// but already scaled, so they are in world units.
struct ShapeCase {
  const char* what;
  Vector3 scale;
  std::function<Collider2D&(GameObject&)> make;
  std::vector<Vector2> inside;
  std::vector<Vector2> outside;
  Rect bounds;
};

class ShapeSceneTest : public ::testing::TestWithParam<ShapeCase> {};

// Each collider kind covers the points its outline does, placed at (10, 20) and scaled by its
// transform, and its bounds are the box around that outline.
TEST_P(ShapeSceneTest, CoversItsOutline) {
  TestWorld world;
  GameObject& g = world.Create("Shape");
  g.transform().SetPosition({10, 20, 0});
  // Placed and scaled before the collider is added, and no frame follows, so the queries below
  // must already answer for the final transform.
  g.transform().SetLocalScale(GetParam().scale);
  Collider2D& collider = GetParam().make(g);
  for (Vector2 p : GetParam().inside)
    EXPECT_TRUE(collider.OverlapPoint(p + Vector2(10, 20))) << p.x << "," << p.y;
  for (Vector2 p : GetParam().outside)
    EXPECT_FALSE(collider.OverlapPoint(p + Vector2(10, 20))) << p.x << "," << p.y;
  Rect b = collider.bounds();
  const Rect& e = GetParam().bounds;
  // The rectangle's x and y are its lower corner: a circle case of (-1, -1) with size 2 by 2 is
  // expected at (9, 19).
  EXPECT_NEAR(b.x, e.x + 10, 1e-4f);
  EXPECT_NEAR(b.y, e.y + 20, 1e-4f);
  EXPECT_NEAR(b.width, e.width, 1e-4f);
  EXPECT_NEAR(b.height, e.height, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeSceneTest,
    ::testing::Values(ShapeCase{"box with offset",
                                {1, 1, 1},
                                [](GameObject& g) -> Collider2D& {
                                  auto& c = g.AddComponent<BoxCollider2D>();
                                  c.SetSize({2, 1});
                                  // Moves the box, 2 wide, to span 0 to 2, so the object's origin
                                  // lies on its left edge. Hence 0.1 is inside and -0.1 is not.
                                  c.SetOffset({1, 0});
                                  return c;
                                },
                                {{0.1f, 0.4f}, {1.9f, -0.4f}},
                                {{-0.1f, 0}, {2.1f, 0}, {1, 0.6f}},
                                {0, -0.5f, 2, 1}},
                      ShapeCase{"circle takes the larger scale",
                                {2, 1, 1},
                                [](GameObject& g) -> Collider2D& {
                                  // The default radius of 0.5 times the larger scale of 2 gives 1
                                  // in both directions. The point (0.75, 0.75) is about 1.06 from
                                  // the centre and so outside.
                                  return g.AddComponent<CircleCollider2D>();
                                },
                                {{0, 0.95f}, {-0.95f, 0}},
                                {{0.75f, 0.75f}, {0, 1.05f}},
                                {-1, -1, 2, 2}},
                      ShapeCase{"capsule has round ends",
                                {1, 1, 1},
                                [](GameObject& g) -> Collider2D& {
                                  auto& c = g.AddComponent<CapsuleCollider2D>();
                                  // The round ends have radius 0.5 and centres at heights 1 and
                                  // -1. The point (0.45, 1.4) is about 0.6 from the upper centre,
                                  // so it is outside although the bounds contain it.
                                  c.SetSize({1, 3});
                                  return c;
                                },
                                {{0, 1.45f}, {0.45f, 0.9f}, {-0.45f, -0.9f}},
                                {{0.45f, 1.4f}, {-0.45f, -1.4f}, {0.55f, 0}},
                                {-0.5f, -1.5f, 1, 3}},
                      ShapeCase{"lying capsule stretched",
                                {2, 1, 1},
                                [](GameObject& g) -> Collider2D& {
                                  auto& c = g.AddComponent<CapsuleCollider2D>();
                                  c.SetSize({2, 1});
                                  // Stretched to 4 by 1, the capsule keeps round ends of radius
                                  // 0.5, centred at x 1.5 and -1.5. Scaling the ends into ellipses
                                  // would take in other points.
                                  c.SetDirection(CapsuleDirection2D::Horizontal);
                                  return c;
                                },
                                {{1.9f, 0}, {-1.5f, 0.45f}},
                                {{1.9f, 0.4f}, {0, 0.55f}},
                                {-2, -0.5f, 4, 1}},
                      ShapeCase{"concave polygon leaves its notch empty",
                                {1, 1, 1},
                                [](GameObject& g) -> Collider2D& {
                                  auto& c = g.AddComponent<PolygonCollider2D>();
                                  // An L shape whose missing corner is the square from (1, 1) to
                                  // (2, 2). The bounds still cover that square.
                                  c.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
                                  return c;
                                },
                                {{0.5f, 1.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}},
                                {{1.5f, 1.5f}, {2.1f, 0.5f}},
                                {0, 0, 2, 2}},
                      ShapeCase{"mirrored polygon",
                                {-1, 1, 1},
                                [](GameObject& g) -> Collider2D& {
                                  auto& c = g.AddComponent<PolygonCollider2D>();
                                  // The negative scale also reverses the order in which the
                                  // corners run, and the polygon must still be solid on the
                                  // mirrored side.
                                  c.SetPoints({{0, 0}, {2, 0}, {0, 1}});
                                  return c;
                                },
                                {{-0.5f, 0.2f}},
                                {{0.5f, 0.2f}},
                                {-2, 0, 2, 1}},
                      ShapeCase{"edge has no inside",
                                {1, 1, 1},
                                [](GameObject& g) -> Collider2D& {
                                  auto& c = g.AddComponent<EdgeCollider2D>();
                                  // An open line: (0, 0.5) lies under its peak, between the two
                                  // slopes, and still counts as outside.
                                  c.SetPoints({{-1, 0}, {0, 1}, {1, 0}});
                                  return c;
                                },
                                {},
                                {{0, 0.5f}, {0, 0}},
                                {-1, 0, 2, 1}}),
    [](const auto& info) { return CaseName(info); });

// An edge is solid from both sides: a ball thrown up hits it from below, one dropped lands on it.
TEST(EdgeSceneTest, EdgeStopsBallsFromBothSides) {
  TestWorld world;
  GameObject& line = world.Create("Line");
  line.AddComponent<EdgeCollider2D>().SetPoints({{-5, 0}, {5, 0}});
  for (float y : {3.0f, -1.0f}) {
    GameObject& ball = world.Create(y > 0 ? "Above" : "Below");
    ball.transform().SetPosition({0, y, 0});
    auto& body = ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    if (y < 0) body.SetVelocity({0, 8});
  }
  float highest = -1;
  for (int i = 0; i < 90; ++i) {
    world.RunFrames(1);
    // Follows the peak frame by frame, since the ball has dropped away again by the end of the
    // loop.
    highest = std::max(highest, PlanarPosition("Below").y);
  }
  EXPECT_NEAR(PlanarPosition("Above").y, 0.25f, 0.02f);
  EXPECT_LT(highest, -0.2f);
  // The ball's radius of 0.25 should stop its centre near -0.25. The upper bound shows that it did
  // not pass, and this lower one that it did reach the line.
  EXPECT_GT(highest, -0.5f);
}

// The same world serves every scene: a box made in one scene lands on ground loaded in another.
TEST(WorldAcrossScenesTest, BodiesOfDifferentScenesTouch) {
  TestWorld world;
  Scene* loaded = world.LoadFixtureScene("physics/falling_box");
  ASSERT_NE(loaded, nullptr);
  GameObject& box = world.Create("Visitor");
  // Makes sure that the box really belongs to another scene, without which the contact would prove
  // nothing.
  ASSERT_NE(box.scene(), loaded);
  box.transform().SetPosition({5, 3, 0});
  box.AddComponent<Rigidbody2D>();
  box.AddComponent<BoxCollider2D>();
  box.AddComponent<EventCounter>();
  world.RunFor(2);
  EXPECT_EQ(CounterOf("Visitor").contactEnter, 1);
  // The default box is 1 high, so its centre rests 0.5 above ground whose top is at 0.
  EXPECT_NEAR(PlanarPosition("Visitor").y, 0.5f, 0.02f);
  ASSERT_TRUE(world.engine().scenes().UnloadSceneAsync(*loaded));
  // The unload is asynchronous, so the ground gets two frames to go and the exit to arrive.
  // EventCounter reads the other object's name, which must still be there when the exit is
  // delivered.
  world.RunFrames(2);
  EXPECT_EQ(CounterOf("Visitor").contactExit, 1);
  world.RunFrames(30);
  // Falling through the old ground level shows that the shape has left the world and not just the
  // object.
  EXPECT_LT(PlanarPosition("Visitor").y, 0);
}

TEST(JointDataSceneTest, JointWithoutBodyOnItsObjectIsReported) {
  TestWorld world;
  world.Create("Loose").AddComponent<HingeJoint2D>();
  // Checked before any frame, so the report must come from adding the component.
  EXPECT_TRUE(world.Logged("HingeJoint2D on \"/Loose\" needs a Rigidbody2D on the same object"));
  world.RunFrames(2);
  // Frames have run by now, so this shows that the joint was not put into the world by a later
  // step either.
  EXPECT_FALSE(Get<HingeJoint2D>("Loose").isInWorld());
}

}  // namespace
}  // namespace velbrook::test
