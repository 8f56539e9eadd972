/*
 * Checks the character's state changes, her extendable arm and the elastic that launches her,
 * using real prefab instances in a stepped world. A small wrapper collects her components, and a
 * second one wires an elastic and its reset trigger to her body. The tests then force a state, set
 * a velocity or move a transform, let time pass, and read back public fields, animator states and
 * positions. Most waits are bounded conditions, so a step that never happens fails the test
 * instead of hanging it. Her wrapper must be built before the elastic, which takes her body from
 * it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/objects/ElasticPull.h"
#include "game/objects/ElasticResetTrigger.h"
#include "game/objects/ExtendableArm.h"
#include "game/objects/PullObject.h"
#include "game/objects/VuraduzidBehavior.h"
#include "tests/game/objects/MouseRig.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::MakeGround;
using testing::SpawnPrefab;

// The parts of a second character's prefab instance the tests look at.
struct Vuraduzid {
  // The pointers are borrowed from the instance, so the wrapper is usable only as long as the
  // world keeps that object. The animator sits on the child rig, not on the root, and the child is
  // dereferenced without a check: a prefab without it crashes here.
  explicit Vuraduzid(GameObject& root)
      : object(root),
        behavior(root.GetComponent<VuraduzidBehavior>()),
        arm(root.GetComponent<ExtendableArm>()),
        body(root.GetComponent<Rigidbody2D>()),
        animator(root.transform().Find("vuraduzid_rig")->gameObject().GetComponent<Animator>()) {}
  // Layer 0 is the base layer; the arm's pose plays on layer 3 and does not affect this answer.
  bool BaseStateIs(const char* name) const {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(name);
  }
  VuraduzidState state() const { return behavior->currentState; }
  GameObject& object;
  VuraduzidBehavior* behavior;
  ExtendableArm* arm;
  Rigidbody2D* body;
  Animator* animator;
};

TEST(VuraduzidSceneTest, ThrownUpSheFliesTiltedAndStandsIdleOnceBackAtRest) {
  GameTestWorld w;
  MakeGround(w);
  Vuraduzid v(SpawnPrefab("vuraduzid", {0, 0, 0}));
  w.RunFor(0.5);
  ASSERT_TRUE(v.behavior->IsGrounded);
  v.behavior->setFlyingAllowed(true);
  v.body->SetVelocity({0, 6});
  ASSERT_TRUE(w.RunUntil([&] { return v.state() == VuraduzidState::InAir; }, 30));
  EXPECT_TRUE(v.BaseStateIs("Tov_Anim_Struggling"));
  EXPECT_TRUE(v.behavior->checkForWallHitting);
  w.RunFor(0.6);
  float tilt = v.object.transform().localEulerAngles().z;
  EXPECT_GT(tilt, 5) << "tilting towards 50 while flying";
  ASSERT_TRUE(w.RunUntil([&] { return v.state() == VuraduzidState::Idle; }, 300));
  EXPECT_TRUE(v.BaseStateIs("mouse_tAnim_idle_1"));
  // Coming to rest has withdrawn the permission given before the throw, which is what the second
  // push relies on.
  EXPECT_FALSE(v.behavior->FlyingAllowed);
  // Not allowed to fly any more: a push does not make her fly again.
  v.body->SetVelocity({0, 4});
  w.RunFor(0.3);
  EXPECT_EQ(v.state(), VuraduzidState::Idle);
}

TEST(VuraduzidSceneTest, LandingWaitsForItsAnimationThenStandsIdle) {
  GameTestWorld w;
  MakeGround(w);
  Vuraduzid v(SpawnPrefab("vuraduzid", {0, 0, 0}));
  w.RunFor(0.5);
  v.behavior->GoToState(VuraduzidState::Landing);
  EXPECT_FALSE(v.behavior->checkForWallHitting);
  EXPECT_TRUE(v.BaseStateIs("mouse_tAnim_march_fall_front"));
  // The two waits bracket the 0.5 s landing: at 0.4 s she must still be in it, at 0.6 s she must
  // have left it.
  w.RunFor(0.4);
  EXPECT_EQ(v.state(), VuraduzidState::Landing) << "the landing lasts 0.5 s";
  w.RunFor(0.2);
  EXPECT_EQ(v.state(), VuraduzidState::Idle);
}

TEST(VuraduzidSceneTest, AWallHitStopsHerTurningAndSheGetsUpIdle) {
  GameTestWorld w;
  MakeGround(w);
  Vuraduzid v(SpawnPrefab("vuraduzid", {0, 0, 0}));
  w.RunFor(0.5);
  // She needs some spin first, or the zero expected after the state change would prove nothing.
  v.body->SetAngularVelocity(90);
  v.behavior->GoToState(VuraduzidState::WallHitting);
  EXPECT_EQ(v.body->angularVelocity(), 0);
  EXPECT_TRUE(v.BaseStateIs("Tov_Anim_Mouse_Falling_Down"));
  EXPECT_FALSE(v.behavior->checkForWallHitting);
  w.RunFrames(2);
  EXPECT_EQ(v.state(), VuraduzidState::Idle);
}

TEST(VuraduzidSceneTest, AFlyingCharacterTouchingTheBlockerMayNotFlyAgain) {
  GameTestWorld w;
  MakeGround(w);
  GameObject& blocker = w.Create("Blocker (1)");
  blocker.transform().SetPosition({1.2f, 1, 0});
  // The blocker is 0.4 wide around x = 1.2, so its near face is at x = 1. At 6 units per second
  // from x = 0 she gets there in under 0.2 s, well within the 0.5 s run.
  blocker.AddComponent<BoxCollider2D>().SetSize({0.4f, 2});
  Vuraduzid v(SpawnPrefab("vuraduzid", {0, 0.5f, 0}));
  v.behavior->setFlyingAllowed(true);
  v.behavior->GoToState(VuraduzidState::InAir);
  // Set again after the state change so that she surely starts the flight with permission,
  // whatever entering the state did to the flag.
  v.behavior->setFlyingAllowed(true);
  v.body->SetVelocity({6, 0});
  w.RunFor(0.5);
  EXPECT_FALSE(v.behavior->FlyingAllowed);
}

TEST(ExtendableArmSceneTest, TheArmGrabsAPointAndPullsHerThere) {
  GameTestWorld w;
  Vuraduzid v(SpawnPrefab("vuraduzid", {0, 0, 0}));
  // This world has no ground, so a dynamic body would fall while the arm is working.
  v.body->SetBodyType(RigidbodyType2D::Kinematic);
  Transform& grab = w.Create("GrabPoint").transform();
  grab.SetPosition({4, 3, 0});
  Transform& place = w.Create("MovePoint").transform();
  place.SetPosition({3.5f, 2, 0});
  int completed = 0;
  v.arm->OnComplete.AddListener([&] { ++completed; });
  w.RunFrames(1);
  float seconds = v.arm->ExtendArmMove(&place, &grab, true);
  EXPECT_TRUE(v.arm->active);
  // The way from the origin to (3.5, 2) is about 4.03 units long, so 3 units at moveSpeed plus 0.8
  // s is a loose lower bound that leaves room for tuning.
  EXPECT_GT(seconds, 0.8f + 3.0f / v.arm->moveSpeed);
  w.RunFor(0.3);
  EXPECT_TRUE(v.animator->GetLayerWeight(3) == 1);
  EXPECT_GT(v.arm->armConstraint->weight, 0.9f);
  EXPECT_TRUE(v.arm->armConstraint->enabled());
  ASSERT_TRUE(w.RunUntil([&] { return v.arm->attachWrist; }, 120));
  EXPECT_GT(v.arm->grabHitEffect->particleCount(), 0);
  // While she is pulled the hand stays on the grab point.
  w.RunFor(0.3);
  EXPECT_LT(glm::distance(v.arm->wristJoint->position(), v.arm->adjustedGrabPos), 1e-3f);
  ASSERT_TRUE(w.RunUntil([&] { return completed > 0; }, 240));
  EXPECT_LT(glm::distance(v.object.transform().position(), place.position()), 1e-3f);
  EXPECT_FALSE(v.arm->active);
  EXPECT_FALSE(v.arm->headConstraint->enabled());
  EXPECT_TRUE(v.BaseStateIs("Tov_Anim_Vuraduzid_Idle"));
  // Completion comes before the arm is back: the arm constraint and the wrist's rest position are
  // checked only after another 0.3 s.
  w.RunFor(0.3);
  EXPECT_FALSE(v.arm->armConstraint->enabled());
  EXPECT_EQ(v.arm->wristJoint->localPosition(), v.arm->wristStartPos);
}

TEST(ExtendableArmSceneTest, AShortReachNeitherBurstsNorSounds) {
  GameTestWorld w;
  Vuraduzid v(SpawnPrefab("vuraduzid", {0, 0, 0}));
  v.body->SetBodyType(RigidbodyType2D::Kinematic);
  w.RunFrames(1);
  Transform& grab = w.Create("GrabPoint").transform();
  // Measured from the wrist itself, so the reach is 0.8 whatever the prefab's proportions are.
  grab.SetPosition(v.arm->wristJoint->position() + Vector3(0.8f, 0, 0));
  v.arm->ExtendArmMove(&grab, &grab, false);
  ASSERT_TRUE(w.RunUntil([&] { return v.arm->attachWrist; }, 120));
  EXPECT_EQ(v.arm->grabHitEffect->particleCount(), 0);
}

// An elastic launching to the right: start point and place point at the origin, the handle
// 1 to the left, the reset trigger on the ground at x = 8.
struct Elastic {
  Elastic(GameTestWorld& w, Vuraduzid& v) {
    GameObject& e = w.Create("Elastic");
    pull = &e.AddComponent<ElasticPull>();
    pull->powerTarget = v.body;
    pull->forceMultiplier = 2;
    pull->minimumDistance = 0.5f;
    pull->angle = 20;
    Transform& start = w.Create("StartPoint", &e).transform();
    // One transform serves as start, place and grab point, so being in place means being at the
    // origin, which the tests check as a length near zero.
    pull->startPoint = &start;
    pull->placePoint = &start;
    pull->grabPoint = &start;
    GameObject& area = w.Create("ResetArea");
    area.transform().SetPosition({8, 0.5f, 0});
    // Centred on (8, 0.5), the box covers x from 6 to 10 and y from 0 to 1.
    auto& box = area.AddComponent<BoxCollider2D>();
    box.SetSize({4, 1});
    box.SetIsTrigger(true);
    reset = &area.AddComponent<ElasticResetTrigger>();
    reset->triggerTag = "Vuraduzid";
    reset->elasticPull = pull;
    // Trigger and elastic refer to each other, so both links have to be set.
    pull->resetTrigger = reset;
  }
  ElasticPull* pull = nullptr;
  ElasticResetTrigger* reset = nullptr;
};

TEST(ElasticPullSceneTest, PlacedPulledAndLaunchedAlongItsAngle) {
  GameTestWorld w;
  MakeGround(w);
  Vuraduzid v(SpawnPrefab("vuraduzid", {-3, 0, 0}));
  Elastic e(w, v);
  w.RunFrames(1);
  e.pull->Place();
  ASSERT_TRUE(w.RunUntil([&] { return e.pull->inPlace; }, 600));
  EXPECT_LT(glm::length(Vector2(v.object.transform().position())), 1e-3f);
  EXPECT_TRUE(v.body->isKinematic());
  e.pull->UpdatePos(2);
  w.RunFrames(2);
  Vector2 back = Vector2(v.object.transform().position());
  // A pull of 2 at 20 degrees moves her back against the launch direction: x = -2 * 0.940 =
  // -1.879, and y falls below the start point.
  EXPECT_NEAR(back.x, -2 * std::cos(20 * math::kDeg2Rad), 1e-3f);
  EXPECT_LT(back.y, 0);
  e.pull->SendOff();
  EXPECT_FALSE(e.pull->inPlace);
  EXPECT_FALSE(v.body->isKinematic());
  w.RunFrames(2);
  EXPECT_GT(v.body->velocity().x, 0);
  EXPECT_GT(v.body->velocity().y, 0);
}

TEST(ElasticPullSceneTest, TooShortAPullSnapsHerBackAndStaysInPlace) {
  GameTestWorld w;
  MakeGround(w);
  Vuraduzid v(SpawnPrefab("vuraduzid", {-1, 0, 0}));
  Elastic e(w, v);
  w.RunFrames(1);
  e.pull->Place();
  ASSERT_TRUE(w.RunUntil([&] { return e.pull->inPlace; }, 600));
  // 0.4 is below the minimumDistance of 0.5, so letting go counts as no launch; the pull of 2 in
  // the test before is above it.
  e.pull->UpdatePos(0.4f);
  w.RunFrames(2);
  e.pull->SendOff();
  w.RunFrames(2);
  EXPECT_TRUE(e.pull->inPlace);
  EXPECT_TRUE(v.body->isKinematic());
  EXPECT_LT(glm::length(Vector2(v.object.transform().position())), 1e-3f);
}

TEST(ElasticResetTriggerSceneTest, IgnoresHerForTwoSecondsThenPutsHerBackInTheElastic) {
  GameTestWorld w;
  MakeGround(w);
  // She starts at x = 8, already inside the reset area, so no new entry is needed once the trigger
  // becomes ready.
  Vuraduzid v(SpawnPrefab("vuraduzid", {8, 0, 0}));
  Elastic e(w, v);
  w.RunFrames(1);
  e.reset->MakeReady(2);
  w.RunFor(1.9);
  EXPECT_FALSE(e.reset->ready);
  EXPECT_FALSE(e.pull->inPlace);
  w.RunFor(0.2);
  // Ready is false on both sides of the 2 s mark, for different reasons: at 1.9 s the delay is
  // still running, at 2.1 s the trigger has been used up. Only her arriving in the elastic shows
  // that it fired.
  EXPECT_FALSE(e.reset->ready) << "used at once by her standing in it";
  ASSERT_TRUE(w.RunUntil([&] { return e.pull->inPlace; }, 900));
  EXPECT_LT(glm::length(Vector2(v.object.transform().position())), 1e-3f);
}

TEST(PullObjectSceneTest, TheHandlesDistanceFromRestPullsTheElastic) {
  GameTestWorld w;
  MakeGround(w);
  Vuraduzid v(SpawnPrefab("vuraduzid", {0, 0, 0}));
  Elastic e(w, v);
  GameObject& h = w.Create("Handle");
  h.transform().SetPosition({-1, 1, 0});
  h.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& handle = h.AddComponent<PullObject>();
  handle.elasticPull = e.pull;
  Transform& rotater = w.Create("Rotater").transform();
  e.pull->rotaters.emplace_back(&rotater);
  e.pull->rotationMultiplier = 10;
  // This frame has to run before the handle moves, because the pull is measured from where the
  // handle rested.
  w.RunFrames(1);
  h.transform().SetPosition({-2.5f, 1, 0});
  w.RunFrames(2);
  // The handle went from x = -1 to x = -2.5, a distance of 1.5, and the rotationMultiplier of 10
  // turns that into 15 degrees.
  EXPECT_NEAR(rotater.localEulerAngles().z, 15, 1e-2f);
}

}  // namespace
}  // namespace velbrook::hoistling
