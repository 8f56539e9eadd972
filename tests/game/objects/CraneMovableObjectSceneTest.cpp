/*
 * Checks how loads for the crane are locked in place, thrown on release and hidden from the hook
 * while it holds them. Each test builds a HookRig in a new world and spawns a thing or a crate.
 * The locking and throwing tests call the load's methods directly, while the last one goes through
 * finger input. Some frames have to run before a release, because the direction of a throw comes
 * from movement tracked over time.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "game/objects/CraneMovableCollider.h"
#include "game/objects/CraneMovableCrate.h"
#include "game/objects/CraneMovableThing.h"
#include "game/objects/PhysicsTracker.h"
#include "tests/game/crane/HookRig.h"
#include "tests/support/TestNames.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::HookRig;

struct SnapCase {
  float lyingAt;
  float offset;
  float lockedAt;
};

class LockInPlaceSnap : public ::testing::TestWithParam<SnapCase> {};

// Rounds the lying angle to the nearest multiple of 90 and then adds the offset: 46 goes to 90,
// 134 back to 90, 136 on to 180, and 10 with an offset of 15 goes to 0 and ends at 15.
TEST_P(LockInPlaceSnap, TurnsToTheNearestQuarterPlusTheOffset) {
  const SnapCase& c = GetParam();
  GameTestWorld w;
  HookRig rig(w);
  GameObject& thing = rig.Spawn("movable_thing", {3, 0, 0});
  thing.transform().SetEulerAngles({0, 0, c.lyingAt});
  w.RunFrames(1);
  auto* movable = thing.GetComponent<CraneMovableThing>();
  movable->LockInPlace({4, 1, 0}, c.offset);
  // Locking takes time to move and turn the thing, so its place is read only after 0.4 seconds.
  w.RunFor(0.4);

  // Compared the short way round, because 320 turns up to 360, which is the expected 0.
  EXPECT_NEAR(math::DeltaAngle(thing.transform().eulerAngles().z, c.lockedAt), 0, 0.01);
  EXPECT_NEAR(thing.transform().position().x, 4, 1e-4);
  EXPECT_NEAR(thing.transform().position().y, 1, 1e-4) << "kinematic: it does not fall";
  EXPECT_TRUE(thing.GetComponent<Rigidbody2D>()->isKinematic());
  EXPECT_FALSE(movable->IsAvailable());

  movable->Unlock();
  EXPECT_TRUE(movable->IsAvailable());
  EXPECT_FALSE(thing.GetComponent<Rigidbody2D>()->isKinematic());
}

INSTANTIATE_TEST_SUITE_P(Angles, LockInPlaceSnap,
                         ::testing::Values(SnapCase{44, 0, 0}, SnapCase{46, 0, 90},
                                           SnapCase{-30, 0, 0}, SnapCase{134, 0, 90},
                                           SnapCase{136, 0, 180}, SnapCase{300, 0, 270},
                                           SnapCase{320, 0, 0}, SnapCase{10, 15, 15}),
                         [](const auto& info) {
                           const SnapCase& c = info.param;
                           return "Lying" + test::NameFromNumber(c.lyingAt) + "_Offset" +
                                  test::NameFromNumber(c.offset);
                         });

// A crate floating free, tracked while it moves right at 2 units per second.
struct ThrownCrate {
  explicit ThrownCrate(HookRig& rig) : crate(rig.Spawn("crate_container", {3, 2, 0})) {
    body = crate.GetComponent<Rigidbody2D>();
    movable = crate.GetComponent<CraneMovableCrate>();
    // Without gravity the path stays level, so the tracked direction is purely to the right.
    body->SetGravityScale(0);
    body->SetVelocity({2, 0});
    // These frames fill the tracker; a release straight after the spawn would find no direction to
    // throw in.
    rig.w.RunFrames(6);
  }
  GameObject& crate;
  Rigidbody2D* body;
  CraneMovableCrate* movable;
};

// Direction and speed come from different places. The tracker saw movement to the right at 2, the
// body now goes up at 3, and the throw leaves at (3, 0).
TEST(CraneMovableObjectSceneTest, AReleaseThrowsAlongTheTrackedMovementAtTheGreaterSpeed) {
  GameTestWorld w;
  HookRig rig(w);
  ThrownCrate thrown(rig);
  // The finger did not move; the body is now pushed upwards faster than it was tracked.
  thrown.body->SetVelocity({0, 3});
  thrown.movable->OnReleased(*rig.tool);

  EXPECT_NEAR(thrown.body->velocity().x, 3, 1e-3) << "the tracked direction, at |velocity|";
  EXPECT_NEAR(thrown.body->velocity().y, 0, 1e-3);
  EXPECT_TRUE(thrown.movable->IsAvailable());
}

TEST(CraneMovableObjectSceneTest, AReleaseWithNothingTrackedStopsDead) {
  GameTestWorld w;
  HookRig rig(w);
  ThrownCrate thrown(rig);
  // With no tracked direction left, the body's own speed of 2 must not survive the release.
  thrown.crate.GetComponent<PhysicsTracker>()->Reset();
  thrown.movable->OnReleased(*rig.tool);
  EXPECT_EQ(thrown.body->velocity(), Vector2(0, 0));
}

TEST(CraneMovableObjectSceneTest, ThePickUpColliderHidesFromTheHookWhileGrabbed) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject& crate = rig.SpawnUnderHook("crate_container", 0.57f);
  w.RunFrames(2);
  auto* collider = crate.transform().Find("PicupCollider")->GetComponent<CraneMovableCollider>();
  int craneObjects = LayerMask::NameToLayer("craneobjects");
  ASSERT_EQ(collider->gameObject().layer(), craneObjects);

  rig.FingerDown();
  ASSERT_TRUE(w.RunUntil([&] { return rig.Holds(crate); }, 60));
  // Moving the collider off the craneobjects layer keeps a held crate from being found for another
  // grab. The release has to restore both the layer and the enabled flag.
  EXPECT_EQ(collider->gameObject().layer(), LayerMask::NameToLayer("Default"));
  EXPECT_FALSE(collider->enabled());
  EXPECT_FALSE(collider->IsAvailableForGrab());

  // A lift in the first tenth of a second after a grab does not let go, so the test waits longer
  // than that.
  w.RunFor(0.2);
  rig.FingerUp();
  w.RunFrames(2);
  EXPECT_EQ(collider->gameObject().layer(), craneObjects);
  EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(collider->IsReleased());
  EXPECT_TRUE(collider->IsAvailableForGrab());
}

}  // namespace
}  // namespace velbrook::hoistling
