#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "game/objects/ResetTrigger.h"
#include "tests/game/crane/HookRig.h"
#include "tests/game/objects/MouseRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::HookRig;
using testing::MakeGround;
using testing::MouseParts;
using testing::SpawnPrefab;

// An area 4 wide and 6 high centred on `at` that puts mice back at (0, 2), counting its resets.
struct ResetArea {
  ResetArea(GameTestWorld& w, Vector3 at) {
    GameObject& point = w.Create("ResetPoint");
    point.transform().SetPosition({0, 2, 0});
    GameObject& area = w.Create("ResetArea");
    area.transform().SetPosition(at);
    auto& box = area.AddComponent<BoxCollider2D>();
    box.SetSize({4, 6});
    box.SetIsTrigger(true);
    trigger = &area.AddComponent<ResetTrigger>();
    trigger->triggerTag = "Mouse";
    trigger->resetPoint = &point.transform();
    trigger->onReset.AddListener([this] { ++resets; });
  }
  ResetTrigger* trigger = nullptr;
  int resets = 0;
};

bool Near(Vector3 a, Vector3 b, float within = 1e-3f) {
  return glm::distance(a, b) < within;
}

TEST(ResetTriggerSceneTest, AMouseThrownIntoTheAreaComesBackUprightAtRestFacingAsBefore) {
  GameTestWorld w;
  MakeGround(w);
  ResetArea area(w, {7, 3, 0});
  MouseParts m(SpawnPrefab("mouse", {2, 3, 0}));
  w.RunFrames(1);
  Vector3 facing = m.object.transform().right();
  // Tumbling to the right, fast.
  m.body->SetVelocity({12, 2});
  m.body->SetAngularVelocity(400);
  ASSERT_TRUE(w.RunUntil([&] { return area.resets > 0; }, 60));

  EXPECT_EQ(area.resets, 1);
  EXPECT_TRUE(Near(m.object.transform().position(), {0, 2, 0}));
  EXPECT_TRUE(Near(m.object.transform().up(), {0, 1, 0}));
  EXPECT_TRUE(Near(m.object.transform().right(), facing)) << "the mouse turned round";
  EXPECT_EQ(m.body->velocity(), Vector2(0, 0));
  EXPECT_EQ(m.body->angularVelocity(), 0);
  // Back in the physics: it drops to the ground outside the area and stays there.
  EXPECT_TRUE(m.body->simulated());
  w.RunFor(2);
  EXPECT_LT(m.object.transform().position().y, 0.1f);
  EXPECT_NEAR(m.object.transform().position().x, 0, 0.1f);
  EXPECT_EQ(area.resets, 1);
}

TEST(ResetTriggerSceneTest, OnlyLoadsWithItsTagAreBroughtBack) {
  GameTestWorld w;
  MakeGround(w);
  ResetArea area(w, {0, 3, 0});
  MouseParts m(SpawnPrefab("mouse", {0.5f, 0, 0}));
  m.object.SetTag("Untagged");
  GameObject& crate = SpawnPrefab("crate_wood", {-0.5f, 0.4f, 0});
  w.RunFor(1);
  EXPECT_EQ(area.resets, 0);
  EXPECT_NEAR(m.object.transform().position().x, 0.5f, 0.1f);
  EXPECT_NEAR(crate.transform().position().x, -0.5f, 0.1f);
}

// The hook may carry a mouse over the area: it stays on the hook, and is put back only when
// the hook lets go of it there.
TEST(ResetTriggerSceneTest, AMouseOnTheHookIsLeftAloneUntilItIsLetGoInTheArea) {
  GameTestWorld w;
  HookRig rig(w);
  MouseParts m(rig.SpawnUnderHook("mouse", 0.66f));
  rig.FingerDown();
  ASSERT_TRUE(w.RunUntil([&] { return rig.Holds(m.object); }, 60));
  ResetArea area(w, m.object.transform().position());
  w.RunFor(0.5);
  EXPECT_EQ(area.resets, 0);
  EXPECT_TRUE(rig.Holds(m.object));
  EXPECT_LT(m.object.transform().position().y, 0) << "the mouse was moved off the hook";

  rig.FingerUp();
  ASSERT_TRUE(w.RunUntil([&] { return area.resets > 0; }, 10));
  EXPECT_FALSE(rig.Holds(m.object));
  EXPECT_TRUE(Near(m.object.transform().position(), {0, 2, 0}));
}

}  // namespace
}  // namespace velbrook::hoistling
