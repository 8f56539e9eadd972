/*
 * Checks when the hook grabs, keeps and drops a load, and what it does to weights, looks and stick
 * input meanwhile. Most grabs follow one path: a crate is spawned under the hook, the finger rests
 * until the pick-up delay has passed, and the load is then held until a lift releases it. Two
 * cool-downs shape the timing, one after a pick-up, during which a lift does not let go, and one
 * after a drop, during which nothing is grabbed. The waits in these tests are chosen to fall just
 * before or just after those limits.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Project.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/crane/CraneRopeTool.h"
#include "game/crane/RopeLineRender.h"
#include "game/objects/CraneMovableCrate.h"
#include "game/presentation/EyesLookAt.h"
#include "tests/game/crane/HookRig.h"
#include "tests/support/TestNames.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::HookRig;

// Eye height handed to SpawnUnderHook for the crate container, so that its pick-up collider ends
// up in the hook. It belongs to that prefab; the movable thing uses 0.44.
constexpr float kContainerEye = 0.57f;

// Holds the finger on the screen until the hook has grabbed what lies under it.
void GrabByResting(HookRig& rig, const GameObject& object) {
  // The finger stays down when this returns, so the caller decides when to lift it. A failed
  // ASSERT leaves only this function, not the test that called it.
  rig.FingerDown();
  ASSERT_TRUE(rig.w.RunUntil([&] { return rig.Holds(object); }, 60));
}

TEST(CraneRopeToolSceneTest, GrabsOnlyAfterThePickUpDelayOfRestingOverTheCrate) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject& crate = rig.SpawnUnderHook("crate_container", kContainerEye);
  w.RunFrames(10);
  EXPECT_FALSE(rig.Holds(crate)) << "no finger is down yet";

  rig.FingerDown();
  w.RunFor(0.25);
  EXPECT_FALSE(rig.Holds(crate)) << "0.25 s is less than TimeToPickup (0.35 s)";
  // Together with the wait before, this makes 0.45 seconds of resting, past the delay of 0.35.
  w.RunFor(0.2);
  EXPECT_TRUE(rig.Holds(crate));
  EXPECT_FALSE(crate.GetComponent<CraneMovableCrate>()->IsAvailable());
}

TEST(CraneRopeToolSceneTest, WatchingEyesFollowTheLoadUntilItIsDropped) {
  GameTestWorld w;
  HookRig rig(w);
  auto& eyes = w.CreateWith<EyesLookAt>("Onlooker");
  rig.tool->eyesLookAt.push_back(&eyes);
  GameObject& crate = rig.SpawnUnderHook("crate_container", kContainerEye);
  w.RunFrames(2);
  GrabByResting(rig, crate);
  ASSERT_TRUE(eyes.tempTarget);
  EXPECT_EQ(eyes.tempTarget->parent(), &crate.transform()) << "the crate's pick-up collider";
  // Waits out the pick-up cool-down of a tenth of a second; a lift before that would keep the
  // crate on the hook and the eyes on it.
  w.RunFor(0.2);
  rig.FingerUp();
  w.RunFrames(1);
  EXPECT_FALSE(eyes.tempTarget);
}

TEST(CraneRopeToolSceneTest, ALiftWithinTheFirstTenthOfASecondKeepsTheCrateOnTheHook) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject& crate = rig.SpawnUnderHook("crate_container", kContainerEye);
  w.RunFrames(2);
  GrabByResting(rig, crate);
  // Lifts right after the grab, inside the cool-down. The 30 frames that follow show that the
  // early lift is dropped for good and not carried out later.
  rig.FingerUp();
  w.RunFrames(30);
  EXPECT_TRUE(rig.Holds(crate)) << "the release came before the pick-up cool-down ended";

  rig.Tap();
  EXPECT_FALSE(rig.Holds(crate)) << "a later lift lets go";
  EXPECT_TRUE(crate.GetComponent<CraneMovableCrate>()->IsAvailable());
}

TEST(CraneRopeToolSceneTest, ACrateReleasedIsNotGrabbedAgainWithinTheDropCoolDown) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject& crate = rig.SpawnUnderHook("crate_container", kContainerEye);
  w.RunFrames(2);
  GrabByResting(rig, crate);
  w.RunFor(0.2);
  rig.FingerUp();
  w.RunFrames(1);
  ASSERT_FALSE(rig.Holds(crate));

  // Pressed again at once and held: the eye is still in the hook, the delay passes, but the
  // drop cool-down (0.7 s) has not.
  rig.FingerDown();
  // 0.6 seconds is longer than the pick-up delay of 0.35 but shorter than the drop cool-down of
  // 0.7, so only the cool-down can be holding the hook back. The next 0.2 seconds go past it.
  w.RunFor(0.6);
  EXPECT_FALSE(rig.Holds(crate));
  w.RunFor(0.2);
  EXPECT_TRUE(rig.Holds(crate)) << "after the cool-down the resting finger grabs again";
}

TEST(CraneRopeToolSceneTest, WithTheDropLockedLiftsKeepTheObjectUntilAForcedRelease) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject& crate = rig.SpawnUnderHook("crate_container", kContainerEye);
  w.RunFrames(2);
  GrabByResting(rig, crate);
  w.RunFor(0.2);
  // Set after the pick-up cool-down has passed, so that the lock alone is what keeps the crate on
  // the hook.
  rig.tool->DropLocked = true;
  rig.FingerUp();
  w.RunFrames(2);
  EXPECT_TRUE(rig.Holds(crate));
  rig.Tap();
  rig.Tap();
  EXPECT_TRUE(rig.Holds(crate)) << "later lifts find the release permission used up";
  rig.tool->Drop(true);
  EXPECT_TRUE(rig.Holds(crate)) << "so does a forced Drop before the next pick-up";

  // The one way out while the drop is locked: it releases the load and clears the lock, so later
  // loads can be dropped normally.
  rig.tool->ForceDropWreckingBall();
  EXPECT_FALSE(rig.Holds(crate));
  EXPECT_FALSE(rig.tool->DropLocked);
}

struct WeightCase {
  const char* prefab;
  const char* name;
  float eye;
  // The rope end's mass while the finger rests on the held object for over a second.
  float restingRopeMass;
  // Mass of the load over the same rest.
  float restingObjectMass;
};

class CraneRopeToolWeights : public ::testing::TestWithParam<WeightCase> {};

// The hook has two sets of weights, one for a resting and one for a moving finger. The load's mass
// right after the grab is kept for comparison, because a drag must bring it back: a crate goes to
// 15.5 at rest and then returns to its mass at the grab.
TEST_P(CraneRopeToolWeights, RestingAndMovingFingerSetTheWeightsOfLoadAndRope) {
  const WeightCase& c = GetParam();
  GameTestWorld w;
  HookRig rig(w);
  GameObject& object = rig.SpawnUnderHook(c.prefab, c.eye, c.name);
  w.RunFrames(2);
  GrabByResting(rig, object);
  auto* body = object.GetComponent<Rigidbody2D>();
  float grabbedMass = body->mass();

  // The finger has rested from the start, and more than a second now: it no longer counts as
  // moving.
  w.RunFor(1.2);
  EXPECT_FLOAT_EQ(rig.rope->mass(), c.restingRopeMass);
  EXPECT_FLOAT_EQ(body->mass(), c.restingObjectMass);

  // Moving the finger switches the rope end back to its moving weights, mass 3 and gravity scale
  // 5, whatever the resting ones were.
  rig.FingerDrag(3);
  // Wrapped in a std::string so that the text is compared; two char pointers would be compared by
  // address.
  if (std::string(c.name) == "MovableThing (ScrapWall)") {
    EXPECT_FLOAT_EQ(rig.rope->mass(), c.restingRopeMass) << "a scrap wall never changes them";
  } else {
    EXPECT_FLOAT_EQ(rig.rope->mass(), 3);
    EXPECT_FLOAT_EQ(rig.rope->gravityScale(), 5);
    EXPECT_FLOAT_EQ(body->mass(), grabbedMass) << "the load's weights of the grab come back";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Loads, CraneRopeToolWeights,
    ::testing::Values(
        // A crate is a heavy load: 15.5 on both bodies while the finger rests.
        WeightCase{"crate_container", "Crate", kContainerEye, 15.5f, 15.5f},
        // A thing is not: it keeps its carrying weights and the rope its moving ones.
        WeightCase{"movable_thing", "MovableThing", 0.44f, 3, 0.6f},
        // The empty hook's weights (mass 1) stay for a scrap wall.
        WeightCase{"movable_thing", "MovableThing (ScrapWall)", 0.44f, 1, 0.6f}),
    [](const auto& info) { return test::NameFromText(info.param.name); });

TEST(CraneRopeToolSceneTest, ASecondObjectPassingThroughTheHookDoesNotTakeTheLoadsWeights) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject& held = rig.SpawnUnderHook("crate_container", kContainerEye, "Held");
  w.RunFrames(2);
  GrabByResting(rig, held);
  // A pick-up eye without a solid body of its own, moved into the hook while the crate hangs.
  GameObject& passer = w.Create("Passer");
  auto& passerBody = passer.AddComponent<Rigidbody2D>();
  // Kinematic, so it does not fall out of the hook during the wait.
  passerBody.SetBodyType(RigidbodyType2D::Kinematic);
  passerBody.SetMass(2);
  GameObject& eye = w.Create("PicupCollider", &passer);
  eye.SetLayer(LayerMask::NameToLayer("craneobjects"));
  eye.AddComponent<CircleCollider2D>().SetIsTrigger(true);
  // Starts two units above the hook and is moved in later, so that the hook sees it enter while
  // the crate already hangs there.
  passer.transform().SetPosition(HookRig::kHookBite + Vector3(0, 2, 0));
  w.RunFrames(2);
  passer.transform().SetPosition(HookRig::kHookBite);
  // More than a second of resting, so the heavy weights come into force with the passer still in
  // the hook. The mass of 15.5 has to land on the held crate, and the passer has to stay at 2.
  w.RunFor(1.3);
  EXPECT_TRUE(rig.Holds(held));
  EXPECT_FLOAT_EQ(held.GetComponent<Rigidbody2D>()->mass(), 15.5f);
  EXPECT_FLOAT_EQ(passerBody.mass(), 2) << "the passing body keeps its own weights";
}

TEST(CraneRopeToolSceneTest, HookLooksShowOneMeshAndMinusOneHidesHookAndRope) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject* hook = GameObject::Find("RopeEnd/Hook/Tool/Hook");
  auto* drawer = GameObject::Find("RopeEnd")->GetComponent<RopeLineRender>();
  // Looked up before any look is set, because the looks switch these objects on and off.
  Transform* claw = rig.tool->transform().Find("Claw");
  ASSERT_TRUE(hook && drawer && claw);

  rig.tool->SetHookLook(1);
  EXPECT_FALSE(hook->activeSelf());
  EXPECT_TRUE(claw->gameObject().activeSelf());
  EXPECT_TRUE(drawer->lineRender->enabled());

  rig.tool->SetHookLook(-1);
  EXPECT_FALSE(hook->activeSelf());
  EXPECT_FALSE(claw->gameObject().activeSelf());
  EXPECT_FALSE(drawer->lineRender->enabled());
  // The drawer is switched off along with its line, and going back to look 0 must turn both on
  // again.
  EXPECT_FALSE(drawer->enabled());

  rig.tool->SetHookLook(0);
  EXPECT_TRUE(hook->activeSelf());
  EXPECT_TRUE(drawer->lineRender->enabled() && drawer->enabled());
}

// Stands in for the stick. It lives outside the test because the query lambda captures nothing,
// and changing it changes what the tool reads next.
Vector2 gStick{0, 0};

TEST(CraneRopeToolSceneTest, TheStickCountsAsHeldUntilItRestsForASecond) {
  GameTestWorld w;
  HookRig rig(w);
  CraneRopeTool::SetLeftStickQuery([] { return gStick; });
  auto check = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      // The tool is polled by hand once per frame, so the time the stick has been at rest grows
      // with the frames run here.
      rig.tool->CheckSwitchInput();
      w.RunFrames(1);
    }
  };
  gStick = {0.6f, 0};
  check(3);
  EXPECT_TRUE(rig.tool->stick_touchDown && rig.tool->stick_heldDown);
  EXPECT_EQ(rig.tool->leftStickAxis, gStick);

  gStick = {0, 0};
  check(50);
  EXPECT_TRUE(rig.tool->stick_heldDown) << "a short rest still counts as held";
  // Adds up to 65 frames at rest: the first 50 stay under the second that is allowed, and these 15
  // go past it.
  check(15);
  EXPECT_FALSE(rig.tool->stick_heldDown);
  EXPECT_FALSE(rig.tool->stick_touchDown);
}

}  // namespace
}  // namespace velbrook::hoistling
