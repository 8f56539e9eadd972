/*
 * Puts a mouse prefab into a test world and checks which state it is in after being thrown,
 * landed, carried, dropped into water, locked or sent into a wall. The usual path is to build a
 * GameTestWorld, add ground, a hook rig or a pool, spawn the mouse into a MouseParts, run a frame
 * so that it starts up, then force a state or a velocity and step further frames before reading
 * back. The state drives the rest: animator layers, idles, joint, body weights and sounds are
 * compared with what that state should bring. Two tests load a level fixture instead of spawning
 * their surroundings. The order of calls matters, because the first frame applies the initial
 * control state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/CodecJson.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/audio/AudioManager.h"
#include "game/objects/MouseScreamer.h"
#include "game/objects/PhysicsTracker.h"
#include "tests/game/crane/HookRig.h"
#include "tests/game/objects/MouseRig.h"
#include "tests/support/TestNames.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::HookRig;
using testing::MakeGround;
using testing::MouseParts;
using testing::SpawnPrefab;

// Landing window: the ray down from a thrown mouse decides, each physics step, whether it is
// about to land (between the bounds), already down (below the lower one) or still flying.
struct LandingCase {
  // Height at which the mouse is spawned. It also forms the test name, so two cases may not share
  // a height.
  float height;
  // State expected one frame after the mouse was put in the air.
  MouseState after;
};

class LandingWindow : public ::testing::TestWithParam<LandingCase> {};

// Expected around the window: 0.1 counts as already down and gives Standing, 0.3 gives Landing,
// 0.5 and 2 stay InAir. The lower bound therefore lies between 0.1 and 0.3 and the upper one
// between 0.3 and 0.5.
TEST_P(LandingWindow, TheGroundBelowAThrownMouseDecidesItsNextState) {
  GameTestWorld w;
  MakeGround(w);
  MouseParts m(SpawnPrefab("mouse", {0, GetParam().height, 0}));
  // The case's height still has to hold two frames later, when the state is read; a drift of 0.2
  // could carry a mouse across a bound of the window.
  m.Float();
  w.RunFrames(1);
  // Forced only after a first frame has run, since that frame applies the initial control state
  // and would otherwise come after the state set here.
  m.mouse->GoToMouseState(MouseState::InAir);
  w.RunFrames(1);
  EXPECT_EQ(m.state(), GetParam().after) << "at " << GetParam().height;
}

INSTANTIATE_TEST_SUITE_P(Heights, LandingWindow,
                         ::testing::Values(LandingCase{0.3f, MouseState::Landing},
                                           LandingCase{0.1f, MouseState::Standing},
                                           LandingCase{0.5f, MouseState::InAir},
                                           LandingCase{2, MouseState::InAir}),
                         [](const auto& info) {
                           return "Height" + test::NameFromNumber(info.param.height);
                         });

TEST(CraneMovableMouseSceneTest, ALandingMouseGetsUpAndStandsWithItsIdles) {
  GameTestWorld w;
  MakeGround(w);
  MouseParts m(SpawnPrefab("mouse", {0, 0.3f, 0}));
  m.Float();
  w.RunFrames(1);
  // Leans the mouse by 25 degrees while it faces 180, so that the checks after landing can tell
  // the two angles apart: the lean must go and the facing must stay.
  m.object.transform().SetEulerAngles({0, 180, 25});
  m.mouse->GoToMouseState(MouseState::InAir);
  w.RunFrames(1);
  ASSERT_EQ(m.state(), MouseState::Landing);
  EXPECT_TRUE(m.BaseStateIs("Tov_Anim_Mouse_Get_Up_From_Crouch_Fast"));
  // The get-up clip plays on the base layer, so the idle layer must weigh nothing until the mouse
  // stands; its weight goes back to 1 below.
  EXPECT_EQ(m.animator->GetLayerWeight(m.idles->idleLayer), 0);

  w.RunFor(0.6);
  EXPECT_EQ(m.state(), MouseState::Standing);
  Vector3 euler = m.object.transform().eulerAngles();
  // DeltaAngle measures the shortest way round, so an angle of 359.995 counts as 0.005 away from
  // upright and not as nearly a full turn.
  EXPECT_NEAR(math::DeltaAngle(euler.z, 0), 0, 0.01) << "set upright";
  EXPECT_NEAR(euler.y, 180, 0.01) << "still facing the way it did";
  EXPECT_TRUE(m.body->simulated());
  EXPECT_TRUE(m.idles->active);
  EXPECT_EQ(m.animator->GetLayerWeight(m.idles->idleLayer), 1);
}

// Plays one whole trip through pointer input alone: press, lower the hook onto the mouse, wait for
// the grab, lift, let go, fly and land. No state is forced here, so the transitions have to come
// from the game code itself.
TEST(CraneMovableMouseSceneTest, AMouseCarriedThrownAndLandedByTheCraneGoesThroughItsStates) {
  GameTestWorld w;
  ASSERT_NE(w.LoadFixtureScene("objects/mouse_level"), nullptr);
  MouseParts m(*GameObject::Find("Mouse"));
  auto* tool = GameObject::Find("Crane/RopeEnd/Hook/Tool")->GetComponent<CraneRopeTool>();
  auto* hook = tool->GetComponent<Collider2D>();
  // The place the hook has to reach is the pick-up collider, not the root of the mouse, so the
  // descent below is steered by this transform.
  Transform& eye = m.collider->transform();
  // The crane unfolds and its hook settles above the mouse.
  w.RunFor(5);
  ASSERT_EQ(m.state(), MouseState::Standing);
  ASSERT_TRUE(m.mouse->IsAvailable());

  float x = 640, y = 360;
  w.MouseDown(x, y);
  w.RunFrames(1);
  // The condition also does the steering: each check that finds the hook too high drags the
  // pointer down by another 1.5, so ten such checks take y from 360 to 345. It ends once the
  // centre of the hook is less than 0.05 above the eye, and from then on the pointer rests, which
  // the pick-up needs.
  ASSERT_TRUE(w.RunUntil(
      [&] {
        if (hook->bounds().center().y < eye.position().y + 0.05f) return true;
        w.MouseMove(x, y -= 1.5f);
        return false;
      },
      400));
  ASSERT_TRUE(w.RunUntil([&] { return static_cast<bool>(tool->pickedUpObject); }, 60));
  EXPECT_EQ(m.state(), MouseState::OnHook);
  EXPECT_TRUE(m.BaseStateIs("mouse_tAnim2_hanging"));
  // The mouse hangs by its own joint, tied to the tool's connector body. Letting go has to disable
  // that joint again, which is checked after the throw.
  EXPECT_TRUE(m.mouse->joint->enabled());
  EXPECT_EQ(m.mouse->joint->connectedBody(), tool->connectorBody.get());
  EXPECT_FALSE(m.idles->active);
  EXPECT_FALSE(m.mouse->IsAvailable());

  // Carried up and along; it leaves the ground.
  float startY = m.object.transform().position().y;
  // Sixty steps of 4 across and 3 up move the pointer by 240 and 180 in all. It moves in small
  // steps so that the hook can follow with its load.
  for (int i = 0; i < 60; ++i) {
    w.MouseMove(x += 4, y += 3);
    w.RunFrames(1);
  }
  EXPECT_GT(m.object.transform().position().y, startY + 0.3f);
  EXPECT_EQ(m.state(), MouseState::OnHook);

  w.MouseUp(x, y);
  // The release is not expected in the very frame the finger lifts, so the test waits for the
  // state to leave OnHook before it reads the joint and the weights.
  ASSERT_TRUE(w.RunUntil([&] { return m.state() != MouseState::OnHook; }, 10));
  EXPECT_EQ(m.state(), MouseState::InAir);
  EXPECT_FALSE(m.mouse->joint->enabled());
  // In flight the body carries the throw weights; the normal mass returns only after the landing,
  // as the end of this test checks.
  EXPECT_EQ(m.body->mass(), m.mouse->throwMass);
  EXPECT_TRUE(m.BaseStateIs("Tov_Anim_Thrown_Loop"));

  std::vector<MouseState> seen;
  ASSERT_TRUE(w.RunUntil(
      [&] {
        // Records a state only when it differs from the last one, so many frames in the air leave
        // a single InAir. The push comes before the return, otherwise the final Standing would be
        // missing from the list.
        if (seen.empty() || seen.back() != m.state()) seen.push_back(m.state());
        return m.state() == MouseState::Standing;
      },
      300));
  EXPECT_EQ(seen, (std::vector<MouseState>{MouseState::InAir, MouseState::Landing,
                                           MouseState::Standing}));
  // The weights are read a little after the state, because reaching Standing does not promise that
  // the mass has changed back in the same frame.
  w.RunFrames(2);
  EXPECT_EQ(m.body->mass(), m.mouse->mass) << "the ground gave back its own weights";
  EXPECT_TRUE(m.mouse->IsAvailable());
}

// The limit is strict: a throw at exactly 1.5 stays silent and one at 1.6 starts one effect. A new
// world for each speed keeps the effect of one pass out of the count of the other.
TEST(CraneMovableMouseSceneTest, AThrowFasterThanOneAndAHalfWhooshes) {
  for (float speed : {1.5f, 1.6f}) {
    GameTestWorld w;
    HookRig rig(w);
    MouseParts m(SpawnPrefab("mouse", {4, 0, 0}));
    m.Float();
    w.RunFrames(1);
    // Clears the movement tracked so far and points the stick to the right, so the direction of
    // the throw does not depend on what happened in the frame before. The velocity check after the
    // release confirms that the speed came through unchanged.
    m.object.GetComponentInChildren<PhysicsTracker>()->Reset();
    rig.tool->leftStickAxis = {1, 0};
    m.body->SetVelocity({speed, 0});
    ASSERT_EQ(HookRig::EffectsPlaying(), 0);
    m.mouse->OnReleased(*rig.tool);
    EXPECT_NEAR(m.body->velocity().x, speed, 1e-5);
    // 1.5 has an exact float value, so the strict comparison picks the silent case without
    // rounding trouble.
    EXPECT_EQ(HookRig::EffectsPlaying(), speed > 1.5f ? 1 : 0) << "at " << speed;
  }
}

// Holds a mouse on the hook at a constant speed for five seconds and notes the time of each cheer.
// With more than two seconds required before the first and between any two, the fast swing has
// room for one shortly after 2 and one shortly after 4; a third would fall after 6.
TEST(CraneMovableMouseSceneTest, TheMouseCheersAtMostEveryTwoSecondsAndOnlyWhenSwungFast) {
  struct Swing {
    Vector2 velocity;
    int cheers;
  };
  // 7 across is 49 squared; 6 and 2 make exactly 40, which is not enough.
  for (Swing swing : {Swing{{7, 0}, 2}, Swing{{6, 2}, 0}}) {
    GameTestWorld w;
    HookRig rig(w);
    MouseParts m(SpawnPrefab("mouse", {4, 0, 0}));
    auto* screamer = m.object.GetComponent<MouseScreamer>();
    m.Float();
    w.RunFrames(1);
    m.mouse->GoToMouseState(MouseState::OnHook);
    std::vector<float> cheers;
    while (Time::time() < 5) {
      // Set again before each frame, because the joint, gravity or collisions could otherwise slow
      // the swing below the limit during the five seconds.
      m.body->SetVelocity(swing.velocity);
      float before = screamer->lastScream;
      w.RunFrames(1);
      // A change of lastScream is the sign of a cheer, and its new value is the time at which it
      // happened.
      if (screamer->lastScream != before) cheers.push_back(screamer->lastScream);
    }
    ASSERT_EQ(static_cast<int>(cheers.size()), swing.cheers);
    // The first cheer is measured from time 0, so it too has to wait out the interval.
    for (size_t i = 0; i < cheers.size(); ++i) EXPECT_GT(cheers[i] - (i ? cheers[i - 1] : 0), 2);
    if (cheers.empty()) continue;
    AudioManager* audio = AudioManager::Instance();
    // Looks through the dialogue voices for one whose current line is the cheer of this mouse,
    // comparing the objects themselves and not their names.
    bool spoken = std::any_of(audio->dialogSources.begin(), audio->dialogSources.end(),
                              [&](const ManagedAudioSource& voice) {
                                return audio->dialogSpeakDictionary[voice.audio.get()].get() ==
                                       screamer->speak_Woohoo.get();
                              });
    EXPECT_TRUE(spoken);
  }
}

TEST(CraneMovableMouseSceneTest, ACheerShowsOnTheTalkLayer) {
  GameTestWorld w;
  HookRig rig(w);
  MouseParts m(SpawnPrefab("mouse", {4, 0, 0}));
  auto* screamer = m.object.GetComponent<MouseScreamer>();
  m.Float();
  // Without this the first cheer would have to wait for more than two seconds, and the single
  // frame below would show nothing. The speed of 8 is 64 squared, well above the 40 that is not
  // enough.
  screamer->minScreamInterval = 0;
  w.RunFrames(1);
  m.mouse->GoToMouseState(MouseState::OnHook);
  m.body->SetVelocity({8, 0});
  w.RunFrames(1);
  EXPECT_TRUE(m.TalkStateIs("Mouse_Woohoo"));
}

// The hook rig with a pool of water on its ground, 4 wide around x = 3.
struct PoolRig {
  // The rig has to exist before the body of the constructor runs, because the lookup of the tip
  // searches the world for it.
  explicit PoolRig(GameTestWorld& w) : rig(w) {
    SpawnPrefab("water", {3, HookRig::kGroundTop + 1.5f, 0});
    tip = GameObject::Find("Tip")->GetComponent<Rigidbody2D>();
  }
  // Moves the crane tip, and the hook below it, by `delta` over `frames` frames.
  void MoveTip(Vector2 delta, int frames) {
    for (int i = 0; i < frames; ++i) {
      // Each step starts from where the tip is now and adds an equal share: a delta of (0, 3) over
      // 90 frames raises it by a thirtieth of a unit per frame. Moving slowly keeps the hook and
      // its load from being flung about.
      tip->MovePosition(tip->position() + delta / static_cast<float>(frames));
      rig.w.RunFrames(1);
    }
  }
  HookRig rig;
  Rigidbody2D* tip = nullptr;
};

// Drops a mouse into the pool, lets it drown for a while, fetches it with the hook and lifts it
// out. Being in the water and being on the hook are separate facts: after the grab both hold, and
// leaving the water ends the drowning without touching the OnHook state.
TEST(CraneMovableMouseSceneTest, AMouseDrowningInWaterIsGrabbedAndStopsDrowningOnceLiftedOut) {
  GameTestWorld w;
  PoolRig pool(w);
  MouseParts m(SpawnPrefab("mouse", {3, 0, 0}));
  w.RunFrames(1);
  m.mouse->GoToMouseState(MouseState::InAir);
  ASSERT_TRUE(w.RunUntil([&] { return m.state() == MouseState::Drowning; }, 120));
  EXPECT_TRUE(m.mouse->IsInWater);
  EXPECT_TRUE(m.BaseStateIs("mouse_tAnim_dig_up"));
  int splashes = 0;
  bool splashing = false;
  for (int frame = 0; frame < 120; ++frame) {
    w.RunFrames(1);
    bool now = m.mouse->drowningSFXSource->isPlaying();
    // Counts starts, not frames: the sum grows only in a frame where the sound plays and was
    // silent the frame before. One splash lasting 20 frames therefore adds 1.
    splashes += now && !splashing ? 1 : 0;
    splashing = now;
  }
  EXPECT_GE(splashes, 3) << "one splash after the other";
  EXPECT_TRUE(m.mouse->isDrowning);
  EXPECT_TRUE(m.TalkStateIs("Drowning"));
  ASSERT_TRUE(m.mouse->IsAvailable()) << "a drowning mouse can be grabbed";
  ASSERT_TRUE(m.collider->IsAvailableForGrab());

  // The hook comes over the floating mouse and takes it.
  Vector3 eye = m.collider->transform().position();
  Vector2 bite(HookRig::kHookBite.x, HookRig::kHookBite.y);
  // The hook's bite is taken as an offset from the tip, so the tip belongs at the eye minus that
  // offset. Subtracting the tip's present position leaves the distance still to travel.
  pool.MoveTip(Vector2(eye.x, eye.y) - bite - pool.tip->position(), 120);
  // Gives the hook time to stop swinging before the finger goes down, so that it rests over the
  // mouse long enough for the pick-up.
  w.RunFor(2);
  pool.rig.FingerDown();
  ASSERT_TRUE(w.RunUntil([&] { return pool.rig.Holds(m.object); }, 120));
  EXPECT_EQ(m.state(), MouseState::OnHook);
  EXPECT_TRUE(m.mouse->IsInWater);

  pool.MoveTip({0, 3}, 90);
  ASSERT_TRUE(w.RunUntil([&] { return !m.mouse->IsInWater; }, 120));
  EXPECT_EQ(m.state(), MouseState::OnHook) << "leaving the water keeps the state";
  EXPECT_FALSE(m.mouse->isDrowning);
  EXPECT_FALSE(m.mouse->drowningSpeakSource->isPlaying());
  EXPECT_FALSE(m.mouse->drowningSFXSource->isPlaying());
  // The source must be left at neutral pitch and volume, or the next sound played through it would
  // inherit whatever the drowning had set.
  EXPECT_EQ(m.mouse->drowningSFXSource->pitch, 1);
  EXPECT_EQ(m.mouse->drowningSFXSource->volume, 1);
  // Longer than the pause of one to two seconds between two calls for help, so a line still
  // waiting for its turn would have started by now.
  w.RunFor(3);
  EXPECT_FALSE(m.mouse->drowningSpeakSource->isPlaying()) << "the loops ended for good";
  EXPECT_FALSE(m.mouse->drowningSFXSource->isPlaying());
}

TEST(CraneMovableMouseSceneTest, ADrowningMouseCallsForHelpOverAndOver) {
  GameTestWorld w;
  PoolRig pool(w);
  MouseParts m(SpawnPrefab("mouse", {3, 0, 0}));
  w.RunFrames(1);
  m.mouse->GoToMouseState(MouseState::InAir);
  ASSERT_TRUE(w.RunUntil([&] { return m.state() == MouseState::Drowning; }, 120));
  int lines = 0;
  bool speaking = false;
  // Runs 720 frames, enough for several rounds of line and pause, and counts a line where the
  // voice goes from silent to playing.
  for (int frame = 0; frame < 60 * 12; ++frame) {
    w.RunFrames(1);
    bool now = m.mouse->drowningSpeakSource->isPlaying();
    lines += now && !speaking ? 1 : 0;
    speaking = now;
  }
  EXPECT_GE(lines, 3) << "a line, a pause of one to two seconds, the next line";
  EXPECT_EQ(m.state(), MouseState::Drowning);
}

TEST(CraneMovableMouseSceneTest, AMouseTiltedInTheWaterTurnsBackUpright) {
  // One tilt to either side: 320 is the same as -40, so turning back has to choose the short way
  // in both directions.
  for (float tilt : {30.0f, 320.0f}) {
    GameTestWorld w;
    PoolRig pool(w);
    MouseParts m(SpawnPrefab("mouse", {3, 0, 0}));
    w.RunFrames(1);
    m.object.transform().SetEulerAngles({0, 180, tilt});
    m.mouse->GoToMouseState(MouseState::InAir);
    ASSERT_TRUE(w.RunUntil([&] { return m.state() == MouseState::Drowning; }, 120));
    w.RunFor(2);
    float z = math::DeltaAngle(m.object.transform().localEulerAngles().z, 0);
    // The turn may stop a little short of upright, hence the tolerance of 10.5 degrees. An end
    // angle of 350 counts as 10 and passes.
    EXPECT_LE(std::fabs(z), 10.5f) << "from " << tilt;
    EXPECT_FALSE(m.mouse->rotateTowardsZero);
  }
}

TEST(CraneMovableMouseSceneTest, OnlyTheWallNamedBlockerOneStopsAThrownMouse) {
  GameTestWorld w;
  ASSERT_NE(w.LoadFixtureScene("objects/mouse_level"), nullptr);
  GameObject& other = w.Create("Other Wall");
  other.transform().SetPosition({-7.5f, 1, 0});
  // The wall spans x from -7.7 to -7.3 and y from 0 to 2. A mouse thrown from x = -6.5 at speed 8
  // has 0.8 to go, about a tenth of a second, so it meets the wall well within the 0.4 seconds of
  // the run and must still be InAir.
  other.AddComponent<BoxCollider2D>().SetSize({0.4f, 2});
  struct Throw {
    Vector3 from;
    Vector2 velocity;
    MouseState after;
  };
  for (Throw t : {Throw{{7.2f, 1, 0}, {8, 0}, MouseState::WallHitting},
                  Throw{{-6.5f, 0.6f, 0}, {-8, 0}, MouseState::InAir}}) {
    MouseParts m(SpawnPrefab("mouse", t.from));
    m.Float();
    w.RunFrames(1);
    m.mouse->GoToMouseState(MouseState::InAir);
    m.body->SetVelocity(t.velocity);
    w.RunFor(0.4);
    EXPECT_EQ(m.state(), t.after);
    if (t.after == MouseState::WallHitting) {
      EXPECT_TRUE(m.BaseStateIs("Tov_Anim_Mouse_Jump_Forwards"));
      // The check switches itself off with the hit, so the same wall does not trigger it again.
      EXPECT_FALSE(m.mouse->checkForWallHitting);
    }
    // Both throws share one world, so the first mouse has to be gone before the second is spawned.
    Destroy(&m.object);
    w.RunFrames(1);
  }
}

// What a control state should do to the mouse: whether its body is simulated, its script runs and
// the hook may take it, and how often the event for entering the normal state fires.
struct ControlCase {
  ControlState state;
  bool simulated;
  bool mouseEnabled;
  bool available;
  int normalEvents;
};

class MouseControlStates : public ::testing::TestWithParam<ControlCase> {};

TEST_P(MouseControlStates, MapOntoTheMouse) {
  const ControlCase& c = GetParam();
  GameTestWorld w;
  HookRig rig(w);
  MouseParts m(rig.SpawnUnderHook("mouse", 0.66f));
  m.Float();
  int normalEvents = 0;
  m.controller->OnEnterNormalState.AddListener([&] { ++normalEvents; });
  w.RunFrames(2);
  // Starting up may already have entered the normal state and raised the event, so the count
  // restarts just before the change under test.
  normalEvents = 0;
  // A speed other than zero, so that a state which stops the body can be told from one that leaves
  // it alone.
  m.body->SetVelocity({1, 1});
  m.controller->SetControlState(c.state);
  EXPECT_EQ(m.controller->controlState(), c.state);
  EXPECT_EQ(m.body->simulated(), c.simulated);
  EXPECT_EQ(m.mouse->enabled(), c.mouseEnabled);
  EXPECT_EQ(m.mouse->IsAvailable(), c.available);
  EXPECT_EQ(normalEvents, c.normalEvents);
  // LockedLimitedPhysics is left out, since it is not expected to stop the body. That is also why
  // the velocity is set to zero by hand before the hook tries its grab; a mouse drifting at (1, 1)
  // would leave the hook.
  if (c.state != ControlState::LockedLimitedPhysics) {
    EXPECT_EQ(m.body->velocity(), Vector2(0, 0));
  }

  // The hook takes only a mouse the state allows.
  m.body->SetVelocity({0, 0});
  rig.FingerDown();
  w.RunFor(1);
  EXPECT_EQ(rig.Holds(m.object), c.available);
}

INSTANTIATE_TEST_SUITE_P(
    States, MouseControlStates,
    ::testing::Values(ControlCase{ControlState::Locked, false, false, false, 0},
                      ControlCase{ControlState::Cutscene, false, false, false, 0},
                      ControlCase{ControlState::OnlyPhysics, true, true, false, 0},
                      ControlCase{ControlState::Normal, true, true, true, 1},
                      ControlCase{ControlState::LockedLimitedPhysics, true, true, true, 0}),
    [](const auto& info) {
      // Takes the test name from the reflected enum, so it follows the name of the state.
      return *engine::EnumOf<ControlState>().NameOf(static_cast<int64_t>(info.param.state));
    });

TEST(CraneMovableMouseSceneTest, OnlyPhysicsLetsGoOfAMouseOnTheHookAndKeepsItFromTheHook) {
  GameTestWorld w;
  HookRig rig(w);
  MouseParts m(rig.SpawnUnderHook("mouse", 0.66f));
  m.Float();
  w.RunFrames(2);
  rig.FingerDown();
  ASSERT_TRUE(w.RunUntil([&] { return rig.Holds(m.object); }, 60));
  ASSERT_TRUE(m.mouse->joint->enabled());

  // No frame runs between this call and the checks, so the joint, its connected body and the state
  // all have to change within the call itself.
  m.controller->SetControlState(ControlState::OnlyPhysics);
  EXPECT_FALSE(m.mouse->joint->enabled());
  EXPECT_EQ(m.mouse->joint->connectedBody(), nullptr);
  EXPECT_EQ(m.state(), MouseState::InAir);
  EXPECT_FALSE(m.mouse->IsAvailable());
}

TEST(CraneMovableMouseSceneTest, TheInitialControlStateAppliesOnTheFirstFrame) {
  GameTestWorld w;
  MakeGround(w);
  MouseParts m(SpawnPrefab("mouse", {0, 0, 0}));
  // Has to be set before the first frame, which is the one that applies it.
  m.controller->InitialState = ControlState::Locked;
  w.RunFrames(1);
  EXPECT_EQ(m.controller->controlState(), ControlState::Locked);
  EXPECT_FALSE(m.body->simulated());
  EXPECT_FALSE(m.mouse->enabled());
}

TEST(CraneMovableMouseSceneTest, AnUnknownWeightNameIsReportedAndChangesNothing) {
  GameTestWorld w;
  MouseParts m(SpawnPrefab("mouse", {0, 0, 0}));
  w.RunFrames(1);
  // Puts the lifted weights on first. The unknown name that follows must leave exactly these in
  // place, which the last two checks compare.
  m.mouse->setPhysicalAttributes("lifted");
  m.mouse->setPhysicalAttributes("heavy");
  EXPECT_TRUE(w.Logged("no attribute state called: heavy"));
  EXPECT_EQ(m.body->mass(), m.mouse->liftedMass);
  EXPECT_EQ(m.body->gravityScale(), m.mouse->liftedGravityScale);
}

TEST(CraneMovableMouseSceneTest, TheBodyTurnsAboutTheTrackersPlace) {
  GameTestWorld w;
  MouseParts m(SpawnPrefab("mouse", {0, 0, 0}));
  w.RunFrames(1);
  // Both values are in the space of the mouse's root, so the tracker's local position can be
  // compared with the centre of mass directly.
  Vector3 tracker = m.object.GetComponentInChildren<PhysicsTracker>()->transform().localPosition();
  EXPECT_NEAR(m.body->centerOfMass().x, tracker.x, 1e-5);
  EXPECT_NEAR(m.body->centerOfMass().y, tracker.y, 1e-5);
}

// The visual stays on the body; it turns with it on the hook and near upright, and stands
// upright (facing as the mouse does at rest) while the body tumbles.
struct UprightCase {
  float bodyAngle;
  MouseState state;
  bool followsBody;
};

class UprightVisual : public ::testing::TestWithParam<UprightCase> {};

// In the air the visual follows a body leaning 30 degrees to either side (330 is -30) but stands
// upright from 45 on, so the limit lies between the two. On the hook it follows even at 90.
TEST_P(UprightVisual, FollowsOrStandsUpright) {
  const UprightCase& c = GetParam();
  GameTestWorld w;
  MouseParts m(SpawnPrefab("mouse", {1, 2, 0}));
  w.RunFrames(1);
  // Locking stops the simulation and disables the mouse script, so neither the angle nor the state
  // set below changes in the frame that places the visual.
  m.controller->SetControlState(ControlState::Locked);
  m.mouse->GoToMouseState(c.state);
  m.object.transform().SetEulerAngles({0, 180, c.bodyAngle});
  w.RunFrames(1);
  Transform& visual = m.graphics->transform();
  Transform& centre = m.object.GetComponentInChildren<PhysicsTracker>()->transform();
  EXPECT_NEAR(glm::distance(visual.position(), centre.position()), 0, 1e-4);
  Quaternion expected = c.followsBody ? centre.rotation() : math::EulerToQuaternion({0, -180, 0});
  // A quaternion and its negative describe the same rotation, and -180 and 180 degrees give
  // opposite signs. The absolute value of the dot product is 1 for both.
  EXPECT_NEAR(std::fabs(glm::dot(visual.rotation(), expected)), 1, 1e-4) << c.bodyAngle;
}

INSTANTIATE_TEST_SUITE_P(Angles, UprightVisual,
                         ::testing::Values(UprightCase{30, MouseState::InAir, true},
                                           UprightCase{330, MouseState::InAir, true},
                                           UprightCase{45, MouseState::InAir, false},
                                           UprightCase{180, MouseState::InAir, false},
                                           UprightCase{315, MouseState::InAir, false},
                                           UprightCase{90, MouseState::OnHook, true}),
                         [](const auto& info) {
                           const UprightCase& c = info.param;
                           return "Angle" + test::NameFromNumber(c.bodyAngle) + "_" +
                                  *engine::EnumOf<MouseState>().NameOf(
                                      static_cast<int64_t>(c.state));
                         });

TEST(CraneMovableMouseSceneTest, IdlesPlayOnlyWhileTheMouseStands) {
  GameTestWorld w;
  MakeGround(w);
  MouseParts m(SpawnPrefab("mouse", {0, 0, 0}));
  w.RunFrames(2);
  int idleLayer = m.idles->idleLayer;
  ASSERT_EQ(m.state(), MouseState::Standing);
  EXPECT_EQ(m.animator->GetLayerWeight(idleLayer), 1);
  AnimatorStateInfo idle = m.animator->GetCurrentAnimatorStateInfo(idleLayer);
  // Which idle comes first is not fixed, so any of the four will do.
  EXPECT_TRUE(idle.IsName("Idle_Breathe") || idle.IsName("Idle_Look") ||
              idle.IsName("Idle_Scratch") || idle.IsName("Idle_Happy"));

  // Index 2 selects the scratching idle at once, with no frame in between.
  m.idles->SetIdleIndex(2);
  EXPECT_TRUE(m.animator->GetCurrentAnimatorStateInfo(idleLayer).IsName("Idle_Scratch"));
  // One idle after another: the machine picks again when one ends, still by the index.
  w.RunFor(2);
  EXPECT_TRUE(m.animator->GetCurrentAnimatorStateInfo(idleLayer).IsName("Idle_Scratch"));

  // Leaving Standing must silence the idle layer within the call; otherwise the idle would cover
  // the clip of the base layer.
  m.mouse->GoToMouseState(MouseState::Moving);
  EXPECT_FALSE(m.idles->active);
  EXPECT_EQ(m.animator->GetLayerWeight(idleLayer), 0);
  EXPECT_TRUE(m.BaseStateIs("mouse_tAnim_idle_1"));
}

}  // namespace
}  // namespace velbrook::hoistling
