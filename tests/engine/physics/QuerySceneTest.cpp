/*
 * Checks rays and overlap queries against the row of colliders in the physics/raycast fixture,
 * which the shared fixture class loads anew for each test. Two tables drive the single-ray and
 * overlap tests, with MaskOf turning their layer names into a mask. The remaining tests cover the
 * full hit list, casts that start inside a collider, triggers, contact filters, and changes made
 * since the last step. Switches such as SetQueriesHitTriggers belong to Physics2D as a whole, so a
 * test sets them before the query they should affect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Along the x axis from the origin: Hidden (Ignore Raycast) at 0.75, Crate (craneobjects) at
// 2.5, Pool (water, trigger) at 4.5, Wall (ground) at 6.5, Ball (junk, circle) at 8.5.
class QuerySceneTest : public ::testing::Test {
 protected:
  // After a fatal failure in SetUp GoogleTest skips the test body, so the tests can rely on the
  // scene being there.
  void SetUp() override { ASSERT_NE(world.LoadFixtureScene("physics/raycast"), nullptr); }
  TestWorld world;
};

struct RayCase {
  const char* what;
  Vector2 origin;
  Vector2 direction;
  // May be kFar, in which case the hit's fraction is not checked.
  float distance;
  // Layer names; empty for the default (everything but Ignore Raycast).
  std::vector<std::string_view> layers;
  bool hitTriggers;
  const char* expected;  // null: no hit
  float expectedDistance;
};

// Sets one bit per name, at the layer's index, so two names give a mask with two bits. The names
// must be existing layers, because the index is used as a shift count.
LayerMask MaskOf(const std::vector<std::string_view>& layers) {
  if (layers.size() == 0) return LayerMask{Physics2D::kDefaultRaycastLayers};
  LayerMask mask;
  for (std::string_view name : layers) mask.value |= 1u << LayerMask::NameToLayer(name);
  return mask;
}

class RaycastSceneTest : public QuerySceneTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastSceneTest, NearestHitOnTheMask) {
  const RayCase& c = GetParam();
  Physics2D::SetQueriesHitTriggers(c.hitTriggers);
  RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, MaskOf(c.layers));
  if (!c.expected) {
    // The message is evaluated only when the expectation fails, so the collider is not followed on
    // a miss.
    EXPECT_FALSE(hit) << hit.collider->gameObject().name();
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
  EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
  // Directions need not have unit length. The ground case casts along (2, 0) and still expects
  // 6.5, so distances are in world units and not in multiples of the direction.
  Vector2 unit =
      c.direction / std::sqrt(c.direction.x * c.direction.x + c.direction.y * c.direction.y);
  EXPECT_NEAR(hit.point.x, c.origin.x + unit.x * c.expectedDistance, 1e-4f);
  EXPECT_NEAR(hit.point.y, c.origin.y + unit.y * c.expectedDistance, 1e-4f);
  // Holds because the rays in the table meet their target head-on, the circle included. A slanted
  // ray would need its own expected normal.
  EXPECT_NEAR(hit.normal.x, -unit.x, 1e-4f);
  EXPECT_NEAR(hit.normal.y, -unit.y, 1e-4f);
  if (std::isfinite(c.distance)) {
    // The fraction is the share of the cast that was travelled: 4.5 of 20 gives 0.225. An infinite
    // cast has no such share.
    EXPECT_NEAR(hit.fraction, c.expectedDistance / c.distance, 1e-4f);
  }
}

constexpr float kFar = Physics2D::kInfinity;

// The distances lead to the near face of each target. The ray from above starts at height 5 and
// meets the Crate's top at 1, hence 4, and a length of 2 ends before the Crate at 2.5.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastSceneTest,
    ::testing::Values(
        RayCase{"default mask skips ignore raycast", {0, 0}, {1, 0}, kFar, {}, true, "Crate", 2.5f},
        RayCase{"ignore raycast when asked for",
                {0, 0},
                {1, 0},
                kFar,
                {"Ignore Raycast"},
                true,
                "Hidden",
                0.75f},
        RayCase{
            "ground only passes the others", {0, 0}, {2, 0}, kFar, {"ground"}, true, "Wall", 6.5f},
        RayCase{"a trigger when triggers count", {0, 0}, {1, 0}, 20, {"water"}, true, "Pool", 4.5f},
        RayCase{"no trigger when they do not", {0, 0}, {1, 0}, 20, {"water"}, false, nullptr, 0},
        RayCase{"a circle", {0, 0}, {1, 0}, 20, {"junk"}, true, "Ball", 8.5f},
        RayCase{"from above", {3, 5}, {0, -1}, 10, {"craneobjects", "ground"}, true, "Crate", 4},
        RayCase{"too short", {0, 0}, {1, 0}, 2, {}, true, nullptr, 0},
        RayCase{"pointing away", {0, 0}, {-1, 0}, kFar, {}, true, nullptr, 0}),
    [](const auto& info) { return CaseName(info); });

TEST_F(QuerySceneTest, RaycastAllListsEveryColliderNearestFirst) {
  // The mask of all layers takes in Hidden, which the default mask leaves out, and the Pool is
  // listed although it is a trigger.
  std::vector<RaycastHit2D> hits =
      Physics2D::RaycastAll({0, 0}, {1, 0}, 20, LayerMask{Physics2D::kAllLayers});
  std::vector<std::string> names;
  for (const RaycastHit2D& h : hits) names.push_back(h.collider->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Hidden", "Crate", "Pool", "Wall", "Ball"}));
  EXPECT_EQ(hits.back().rigidbody, &Get<Rigidbody2D>("Ball"));
  // Hidden has no body of its own, so its hit carries a collider but a null rigidbody.
  EXPECT_EQ(hits.front().rigidbody, nullptr);
}

TEST_F(QuerySceneTest, CastStartingInsideReportsThatCollider) {
  LayerMask crates = LayerMask::GetMask({"craneobjects"});
  // The origin is inside the Crate, which begins at 2.5, so the hit comes at distance 0.
  RaycastHit2D hit = Physics2D::Raycast({3, 0}, {1, 0}, 10, crates);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &Get<BoxCollider2D>("Crate"));
  EXPECT_EQ(hit.distance, 0);
  // With this off the same cast has to pass over the Crate altogether, its far side included. The
  // mask leaves nothing behind it to hit.
  Physics2D::SetQueriesStartInColliders(false);
  EXPECT_FALSE(Physics2D::Raycast({3, 0}, {1, 0}, 10, crates));
}

struct OverlapCase {
  const char* what;
  Vector2 point;
  float radius;  // 0: a point test
  std::vector<std::string_view> layers;
  const char* expected;
};

class OverlapSceneTest : public QuerySceneTest,
                         public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapSceneTest, FindsTheColliderOnTheMask) {
  const OverlapCase& c = GetParam();
  LayerMask mask = MaskOf(c.layers);
  // A radius of 0 selects the point query, so one table serves both calls.
  Collider2D* found = c.radius > 0 ? Physics2D::OverlapCircle(c.point, c.radius, mask)
                                   : Physics2D::OverlapPoint(c.point, mask);
  if (!c.expected) {
    EXPECT_EQ(found, nullptr);
    return;
  }
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->gameObject().name(), c.expected);
}

// The cases come in near pairs around an outline. The two circles at x 4 reach back to 3.4 and
// 3.6, on either side of the Crate's edge, so only the larger one finds it.
INSTANTIATE_TEST_SUITE_P(
    Overlaps, OverlapSceneTest,
    ::testing::Values(OverlapCase{"point in a box", {3.2f, 0.9f}, 0, {}, "Crate"},
                      OverlapCase{"point beside it", {3.6f, 0}, 0, {}, nullptr},
                      OverlapCase{"point on another layer", {3, 0}, 0, {"ground"}, nullptr},
                      OverlapCase{"point in a trigger", {5, 0}, 0, {"water"}, "Pool"},
                      OverlapCase{"point in a circle", {9.3f, 0.3f}, 0, {"junk"}, "Ball"},
                      OverlapCase{
                          "point just outside a circle", {9.4f, 0.4f}, 0, {"junk"}, nullptr},
                      OverlapCase{"circle reaching a box", {4, 0}, 0.6f, {"craneobjects"}, "Crate"},
                      OverlapCase{"circle falling short", {4, 0}, 0.4f, {"craneobjects"}, nullptr}),
    [](const auto& info) { return CaseName(info); });

TEST_F(QuerySceneTest, OverlapsSkipTriggersWhenQueriesDoNotHitThem) {
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, LayerMask::GetMask({"water"})), nullptr);
  // A collider asked directly answers for its own shape whatever the switch says. The Pool still
  // covers (5.4, 0.9), and this point fails because it lies outside.
  EXPECT_FALSE(Get<BoxCollider2D>("Pool").OverlapPoint({6, 0}));
  EXPECT_TRUE(Get<BoxCollider2D>("Pool").OverlapPoint({5.4f, 0.9f}));
}

TEST_F(QuerySceneTest, OverlapColliderUsesTheFilter) {
  GameObject& probe = world.Create("Probe");
  probe.transform().SetPosition({4.5f, 0, 0});
  // Spans 4.5 plus and minus 1.1, from 3.4 to 5.6. That overlaps the Crate and the Pool but ends
  // before the Wall at 6.5.
  probe.AddComponent<BoxCollider2D>().SetSize({2.2f, 1});
  std::vector<Collider2D*> found;
  ContactFilter2D solids;
  // A filter left at its defaults skips the Pool, which is a trigger.
  EXPECT_EQ(Get<BoxCollider2D>("Probe").OverlapCollider(solids, found), 1);
  EXPECT_EQ(found, (std::vector<Collider2D*>{&Get<BoxCollider2D>("Crate")}));
  ContactFilter2D water{true, true, LayerMask::GetMask({"water"})};
  // The vector still holds the Crate from the call before, so the comparison below also shows that
  // results are replaced and not appended.
  EXPECT_EQ(Get<BoxCollider2D>("Probe").OverlapCollider(water, found), 1);
  EXPECT_EQ(found, (std::vector<Collider2D*>{&Get<BoxCollider2D>("Pool")}));
  // Without a filter the Crate and the Pool are both found. The count of 2 also shows that the
  // probe does not report itself.
  EXPECT_EQ(Get<BoxCollider2D>("Probe").OverlapCollider(ContactFilter2D::NoFilter(), found), 2);
}

// A collider enabled in this frame is found at once, where its transform is now.
TEST_F(QuerySceneTest, QueriesSeeChangesMadeSinceTheStep) {
  GameObject& late = world.Create("Late");
  late.transform().SetPosition({-3, 0, 0});
  late.AddComponent<CircleCollider2D>();
  // No frame has run since the collider was added, so the query itself has to take up the change.
  EXPECT_EQ(Physics2D::OverlapPoint({-3, 0}), &Get<CircleCollider2D>("Late"));
  Object("Crate").transform().SetPosition({-6, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({-6, 0}), &Get<BoxCollider2D>("Crate"));
  // The Crate's old place must be empty as well, or the move would have left a stale shape behind.
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

}  // namespace
}  // namespace velbrook::test
