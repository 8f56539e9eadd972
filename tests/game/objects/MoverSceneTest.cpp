/*
 * Runs small scenes in a simulated game world to check movers, gates, joints and triggers, from a
 * boat halted by obstacles to an area that locks a crate. Rigs build the boat, sling and shaking
 * scenes, while the other tests place their objects inline. A test wires up public fields, changes
 * an input, then advances the world by frames, by seconds or until a condition holds, and reads
 * the result. The world is declared before the rig, so it outlives the pointers the rig keeps into
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/InputManager.h"
#include "game/objects/BoatMover.h"
#include "game/objects/BoatStopper.h"
#include "game/objects/BoatTrigger.h"
#include "game/objects/CraneMovableCrate.h"
#include "game/objects/CraneMovableThing.h"
#include "game/objects/LiftGate_Gate.h"
#include "game/objects/ReleaseFromCaptivity.h"
#include "game/objects/ScrapShakeTrigger.h"
#include "game/objects/Slingshot.h"
#include "game/objects/TrackChooser.h"
#include "game/objects/seesawPhysicsModifier.h"
#include "tests/game/objects/MouseRig.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A boat at the origin sailing right at 2 with its bow trigger 1 ahead, and two floating
// obstacles side by side at x = 4.
struct Harbour {
  // The bow's box is 0.5 wide and centred 1 ahead, so its front edge is 1.25 ahead of the boat.
  // The obstacles begin at 4 - 0.2 = 3.8, which puts first contact at boat x = 2.55. The box is 2
  // high, so it meets both obstacles in the same pass.
  explicit Harbour(GameTestWorld& w) {
    GameObject& b = w.Create("Boat");
    b.AddComponent<Rigidbody2D>();
    boat = &b.AddComponent<BoatMover>();
    boat->moveDirection = {1, 0};
    boat->moveSpeed = 2;
    GameObject& bow = w.Create("Bow", &b);
    bow.transform().SetLocalPosition({1, 0, 0});
    auto& box = bow.AddComponent<BoxCollider2D>();
    box.SetSize({0.5f, 2});
    box.SetIsTrigger(true);
    auto& trigger = bow.AddComponent<BoatTrigger>();
    trigger.boatMover = boat;
    trigger.triggerTag = "PuzzleCrate";
    for (float y : {-0.5f, 0.5f}) {
      GameObject& o = w.Create("Obstacle");
      o.SetTag("PuzzleCrate");
      o.transform().SetPosition({4, y, 0});
      o.AddComponent<BoxCollider2D>().SetSize({0.4f, 0.4f});
      o.AddComponent<Rigidbody2D>().SetGravityScale(0);
      stoppers.push_back(&o.AddComponent<BoatStopper>());
    }
  }
  float speed() const { return boat->GetComponent<Rigidbody2D>()->velocity().x; }
  BoatMover* boat = nullptr;
  std::vector<BoatStopper*> stoppers;
};

TEST(BoatSceneTest, StopsAtObstaclesAndSailsOnOnlyWhenAllAreCleared) {
  GameTestWorld w;
  Harbour h(w);
  w.RunFrames(1);
  EXPECT_TRUE(h.boat->GetComponent<Rigidbody2D>()->isKinematic());
  h.boat->StartBoat();
  // Full speed from the first moment would cover 3.2 in this time and pass the contact at 2.55.
  // The check therefore relies on a gradual start: the boat has to reach 2 while still short of
  // the obstacles.
  w.RunFor(1.6);
  EXPECT_NEAR(h.speed(), 2, 1e-3f);
  // Both stoppers have to be registered before the test goes on, because the steps below clear
  // them one at a time.
  ASSERT_TRUE(w.RunUntil([&] { return h.boat->boatStoppers.size() == 2; }, 120));
  w.RunFor(0.8);
  EXPECT_NEAR(h.speed(), 0, 1e-3f);
  float stoppedAt = h.boat->transform().position().x;
  // The boat may glide past the contact at 2.55 while it slows down, but has to come to rest
  // before 3.5.
  EXPECT_LT(stoppedAt, 3.5f);

  // One obstacle is switched off and the other destroyed, so both ways of vanishing have to count
  // as cleared.
  h.stoppers[0]->gameObject().SetActive(false);
  w.RunFor(1);
  EXPECT_NEAR(h.speed(), 0, 1e-3f) << "one obstacle is still there";
  Destroy(&h.stoppers[1]->gameObject());
  w.RunFor(1.6);
  EXPECT_NEAR(h.speed(), 2, 1e-3f);
  EXPECT_GT(h.boat->transform().position().x, stoppedAt + 1);
}

TEST(BoatSceneTest, AnInstantStopHaltsAtOnce) {
  GameTestWorld w;
  Harbour h(w);
  w.RunFrames(1);
  h.boat->StartBoat();
  w.RunFor(1);
  h.boat->StopBoat(true);
  // An exact zero after two frames sets this stop apart from the ordinary one, which is given 0.8
  // s and a tolerance.
  w.RunFrames(2);
  EXPECT_EQ(h.speed(), 0);
}

TEST(LiftGateSceneTest, TheGateMovesOppositeToTheLift) {
  GameTestWorld w;
  Transform& lift = w.Create("Lift").transform();
  lift.SetPosition({0, 2, 0});
  auto& gate = w.CreateWith<LiftGate_Gate>("Gate");
  gate.transform().SetPosition({3, 1, 0});
  gate.liftTrans = &lift;
  gate.multiplier = 2;
  // This frame runs with the lift still at 2, so that the gate has seen it there before it moves.
  w.RunFrames(1);
  lift.SetPosition({0, 1.5f, 0});
  w.RunFrames(2);
  // The lift sinks by 0.5, so with a multiplier of 2 the gate rises by 1, from 1 to 2. Its x must
  // not follow the lift's.
  EXPECT_NEAR(gate.transform().position().y, 2, 1e-4f);
  EXPECT_EQ(gate.transform().position().x, 3);
}

TEST(SeesawSceneTest, HeavyWhileItsCrateHangsOnTheHookLightOnceItIsLetGo) {
  GameTestWorld w;
  GameObject& board = w.Create("Seesaw");
  board.AddComponent<BoxCollider2D>().SetSize({4, 0.2f});
  auto& body = board.AddComponent<Rigidbody2D>();
  auto& seesaw = board.AddComponent<seesawPhysicsModifier>();
  // Starting unlocked means that the lock seen later comes from the crate being taken.
  seesaw.locked = false;
  // The board reaches from -2 to 2, so a crate at x = 5 does not touch it and acts on it through
  // its availability alone.
  GameObject& crate = testing::SpawnPrefab("crate_wood", {5, 0, 0});
  seesaw.crate = crate.GetComponent<CraneMovableCrate>();
  w.RunFrames(1);
  seesaw.crate->SetIsAvailable(false);
  w.RunFrames(1);
  EXPECT_TRUE(seesaw.locked);
  EXPECT_NEAR(body.mass(), 40, 1e-3f);
  seesaw.crate->SetIsAvailable(true);
  w.RunFrames(1);
  EXPECT_FALSE(seesaw.locked);
  EXPECT_NEAR(body.mass(), 1, 1e-3f);
}

TEST(ReleaseFromCaptivitySceneTest, TheCaptivePopsOutAtThePointOnceAndThenAnnouncesIt) {
  GameTestWorld w;
  auto& cage = w.CreateWith<ReleaseFromCaptivity>("Cage");
  cage.transform().SetPosition({2, 0, 0});
  Transform& point = w.Create("Point").transform();
  point.SetPosition({2, 1, 0});
  GameObject& captive = w.Create("Captive");
  // The mirrored scale shows that the captive grows back to its own scale and not to a plain (1,
  // 1, 1).
  captive.transform().SetLocalScale({-1, 1, 1});
  captive.SetActive(false);
  cage.captive = &captive.transform();
  cage.placePoint = &point;
  int released = 0;
  cage.OnReleased.AddListener([&] { ++released; });
  // No frame runs before the next checks, so waking the captive, shrinking it to zero and placing
  // it have to happen inside this call. The scale and the event come later: nothing is announced
  // after 0.2 s, and both are done after 0.4 s.
  cage.Release();
  EXPECT_TRUE(captive.activeSelf());
  EXPECT_EQ(captive.transform().localScale(), Vector3(0, 0, 0));
  EXPECT_NEAR(captive.transform().position().y, 1, 1e-4f);
  w.RunFor(0.2);
  EXPECT_EQ(released, 0);
  w.RunFor(0.2);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(captive.transform().localScale(), Vector3(-1, 1, 1));
  // A repeated call must stay without effect, even after more time than the first release took.
  cage.Release();
  w.RunFor(0.5);
  EXPECT_EQ(released, 1);
}

TEST(ReleaseFromCaptivitySceneTest, ATurnedCageStillSetsItsCaptiveUpright) {
  GameTestWorld w;
  auto& cage = w.CreateWith<ReleaseFromCaptivity>("Cage");
  cage.transform().SetEulerAngles({0, 0, 90});
  cage.releaseDelay = 0.1f;
  Transform& point = w.Create("Point", &cage.gameObject()).transform();
  // Under a cage turned by 90 degrees this local offset lies at world (-1, 0, 0). The captive is
  // nevertheless expected at (0, 1), where the point would be with the cage upright.
  point.SetLocalPosition({0, 1, 0});
  GameObject& captive = w.Create("Captive");
  cage.captive = &captive.transform();
  cage.placePoint = &point;
  cage.Release();
  EXPECT_NEAR(captive.transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(captive.transform().position().y, 1, 1e-4f);
  float z = captive.transform().eulerAngles().z;
  // Angles may be read just below 360 as well as just above 0, so the shorter way round is
  // compared: 359.9995 counts as 0.0005.
  EXPECT_NEAR(std::min(z, 360 - z), 0, 1e-3f);
}

// A rider on a spring anchored at the origin, pulled back 4 to the right.
struct Sling {
  explicit Sling(GameTestWorld& w) {
    GameObject& r = w.Create("Vuraduzid");
    r.transform().SetPosition({4, 0, 0});
    r.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
    rider = &r.AddComponent<Rigidbody2D>();
    rider->SetGravityScale(0);
    movable = &r.AddComponent<CraneMovableObject>();
    GameObject& s = w.Create("Slingshot");
    s.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    spring = &s.AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(rider);
    // A fixed rest length of 0.1 with the rider 4 away leaves the spring stretched by 3.9, which
    // is the pull that launches her.
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(0.1f);
    spring->SetFrequency(3);
    slingshot = &s.AddComponent<Slingshot>();
    slingshot->springJoint = spring;
    trigger = &w.Create("EventTrigger");
    slingshot->eventTrigger = trigger;
  }
  Rigidbody2D* rider = nullptr;
  CraneMovableObject* movable = nullptr;
  SpringJoint2D* spring = nullptr;
  Slingshot* slingshot = nullptr;
  GameObject* trigger = nullptr;
};

TEST(SlingshotSceneTest, LetsTheRiderLooseOnceFlyingAndTakesHerBackOnReattachment) {
  GameTestWorld w;
  Sling s(w);
  w.RunFrames(1);
  // The rig does not set this field; the slingshot has to find the rider by itself during the
  // first frame, and switch the event trigger off.
  EXPECT_EQ(s.slingshot->vuraduzid.get(), &s.rider->gameObject());
  EXPECT_FALSE(s.trigger->activeSelf());
  s.slingshot->Init();
  s.slingshot->ReadyToShoot();
  w.RunFrames(1);
  EXPECT_FALSE(s.slingshot->finished) << "held back hard by the spring";
  // This flag drops during the shot and is true again once the shot has finished, so it has to be
  // read together with finished.
  EXPECT_FALSE(s.slingshot->inReadyState);
  ASSERT_TRUE(w.RunUntil([&] { return s.slingshot->finished; }, 120));
  EXPECT_TRUE(s.slingshot->inReadyState);
  EXPECT_TRUE(s.trigger->activeSelf());
  EXPECT_FALSE(s.spring->enabled());
  EXPECT_FALSE(s.movable->IsAvailable());
  // Reattachment undoes the end of the shot: the spring works again, the rider is available to the
  // crane and finished is cleared.
  s.slingshot->StartReattachment();
  w.RunFrames(1);
  EXPECT_TRUE(s.spring->enabled());
  EXPECT_TRUE(s.movable->IsAvailable());
  EXPECT_FALSE(s.slingshot->finished);
  EXPECT_TRUE(w.Logged("Init elastic spring"));
}

// A robot hanging on its hook joint and a finger to shake it with.
struct Shake {
  explicit Shake(GameTestWorld& w) {
    w.CreateWith<InputManager>("InputManager");
    GameObject& cam = w.Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    GameObject& robot = w.Create("ScrapFriend");
    // A kinematic robot does not fall, so the scene needs nothing else to hold it up.
    robot.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    thing = &robot.AddComponent<CraneMovableThing>();
    thing->joint = &robot.AddComponent<HingeJoint2D>();
    trigger = &w.CreateWith<ScrapShakeTrigger>("Shake");
    trigger->scrapFriend = thing;
    // The listener captures this, so the rig must not be copied or moved while the trigger can
    // still raise the event.
    trigger->OnStarted.AddListener([this] { ++started; });
    w.RunFrames(1);
  }
  CraneMovableThing* thing = nullptr;
  ScrapShakeTrigger* trigger = nullptr;
  int started = 0;
};

TEST(ScrapShakeTriggerSceneTest, HeldShakingTimeAddsUpAcrossLiftsOfTheFinger) {
  GameTestWorld w;
  Shake s(w);
  w.Touch().Down(640, 360);
  w.RunFor(2.9);
  w.Touch().Up(640, 360);
  w.RunFor(1);
  EXPECT_FALSE(s.trigger->TriggerDone);
  // The second without a finger must neither add to the time nor clear it. The tolerance of 0.03 s
  // is less than two frames of 1/60 s.
  EXPECT_NEAR(s.trigger->currentShakeTime, 2.9f, 0.03f);
  w.Touch().Down(640, 360);
  // The two holds add up to 3.05 s, which is enough, while 2.9 s was not.
  w.RunFor(0.15);
  EXPECT_TRUE(s.trigger->TriggerDone);
  EXPECT_EQ(s.started, 1);
}

TEST(ScrapShakeTriggerSceneTest, TheTimeStartsOverWhenTheRobotComesOffTheHook) {
  GameTestWorld w;
  Shake s(w);
  w.Touch().Down(640, 360);
  w.RunFor(2);
  // The finger stays down throughout, so the reset can come only from the joint. Without it the
  // two holds would add up to 4 s, well past the 3.05 s that suffices in the test above.
  s.thing->joint->SetEnabled(false);
  w.RunFrames(2);
  EXPECT_EQ(s.trigger->currentShakeTime, 0);
  s.thing->joint->SetEnabled(true);
  w.RunFor(2);
  EXPECT_FALSE(s.trigger->TriggerDone);
}

TEST(TrackChooserSceneTest, LocksTheFirstFreeCrateOnItAndWaitsUntilMadeReady) {
  GameTestWorld w;
  testing::MakeGround(w);
  GameObject& area = w.Create("Chooser");
  area.transform().SetPosition({0, 0.5f, 0});
  auto& box = area.AddComponent<BoxCollider2D>();
  box.SetSize({2, 1});
  box.SetIsTrigger(true);
  auto& chooser = area.AddComponent<TrackChooser>();
  auto& visualizer = w.CreateWith<SpriteRenderer>("Visualizer");
  chooser.contactVisualizer = &visualizer;
  GameObject& crate = testing::SpawnPrefab("crate_wood", {0, 1, 0});
  crate.SetTag("PuzzleCrate");
  auto* movable = crate.GetComponent<CraneMovableCrate>();
  // The wait lets the crate settle into the area, which covers x from -1 to 1 and y from 0 to 1.
  // Covering it takes the crate from the crane, freezes its body and hides the visualizer.
  ASSERT_TRUE(w.RunUntil([&] { return chooser.isCovered; }, 120));
  EXPECT_FALSE(movable->IsAvailable());
  EXPECT_TRUE(crate.GetComponent<Rigidbody2D>()->isKinematic());
  EXPECT_FALSE(visualizer.enabled());
  EXPECT_FALSE(chooser.TriggerDone) << "fired only from outside";
  chooser.MakeReady();
  EXPECT_FALSE(chooser.isCovered);
  EXPECT_TRUE(visualizer.enabled());
  // The crate still lies in the area, but MakeReady has not made it available again, so these
  // frames must not cover the chooser a second time.
  w.RunFrames(3);
  EXPECT_FALSE(chooser.isCovered) << "the locked crate is not free";
}

}  // namespace
}  // namespace velbrook::hoistling
