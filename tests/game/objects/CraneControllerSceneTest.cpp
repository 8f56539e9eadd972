/*
 * The crane prefab is run through its control states to see what may steer it, how it folds and
 * unfolds, and what happens to hook, rope, sounds and load on the way. CraneRig loads the fixture
 * scene and looks up the parts; tests that need play call Unfold first, because the crane starts
 * folded with its hook locked. Input then goes in as mouse drags, stick events, keys or direct
 * calls, and steering is read from the point controller's curTarget. State changes take effect
 * over several frames, so tests run frames between a change and the check that depends on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/render/LineRenderer.h"
#include "game/crane/CraneController.h"
#include "game/crane/CranePointController.h"
#include "game/crane/CraneRope.h"
#include "game/crane/CraneRopeTool.h"
#include "game/crane/LevelCraneMover.h"
#include "game/crane/LockCraneTool.h"
#include "game/crane/RopeLineRender.h"
#include "game/input/SwitchControls.h"
#include "tests/game/crane/HookRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// The crane prefab in tests/fixtures/crane/crane_rig, found by its parts.
struct CraneRig {
  // The same fixture file is registered under whatever name is asked for, so a test can give the
  // crane a scene name of another episode without a second file.
  explicit CraneRig(GameTestWorld& world, const std::string& sceneName = "crane_rig") : w(world) {
    std::string file = std::string(HOISTLING_FIXTURES_DIR) + "/crane/crane_rig.scene.json";
    w.engine().scenes().RegisterSceneFile(sceneName, file);
    EXPECT_NE(w.LoadScene(sceneName, LoadSceneMode::Single), nullptr);
    GameObject* root = GameObject::Find("Crane");
    crane = root->GetComponent<CraneController>();
    point = root->GetComponent<CranePointController>();
    tool = crane->craneTool.get();
    rope = crane->craneRope.get();
  }

  // Unfolds into play and waits until the arm follows the finger.
  void Unfold() {
    crane->SetControlState(ControlState::Normal);
    // Both conditions are needed, as the point controller is enabled at the end of the frame that
    // unlocks the hook. A failed ASSERT leaves just this helper: the test is marked failed but
    // carries on.
    ASSERT_TRUE(w.RunUntil([&] { return point->enabled() && !tool->IsLocked(); }, 120));
  }

  // A drag of the mouse by whole pixels, one step per frame.
  void Drag(float dxPixels, float dyPixels, int frames = 10) {
    // The press gets a frame of its own before the finger moves, so that the whole distance counts
    // as drag. With ten frames, -36 pixels go as ten steps of -3.6.
    float x = 640, y = 360;
    w.MouseDown(x, y);
    w.RunFrames(1);
    for (int i = 0; i < frames; ++i) {
      x += dxPixels / frames;
      y += dyPixels / frames;
      w.MouseMove(x, y);
      w.RunFrames(1);
    }
    w.MouseUp(x, y);
    w.RunFrames(1);
  }

  GameTestWorld& w;
  CraneController* crane = nullptr;
  CranePointController* point = nullptr;
  CraneRopeTool* tool = nullptr;
  CraneRope* rope = nullptr;
};

// The camera shows 10 units over 720 pixels.
constexpr float kUnitsPerPixel = 10.0f / 720.0f;

TEST(CraneControllerSceneTest, TheFingerSteersTheTargetOneToOneInTheNormalStateOnly) {
  GameTestWorld w;
  CraneRig rig(w);
  rig.Unfold();
  Vector3 start = rig.point->curTarget;
  // At 10 units for 720 pixels this is 0.5 units to the left and 1 unit up; y grows upwards on the
  // screen as in the world.
  rig.Drag(-36, 72);
  EXPECT_NEAR(rig.point->curTarget.x - start.x, -36 * kUnitsPerPixel, 1e-3);
  EXPECT_NEAR(rig.point->curTarget.y - start.y, 72 * kUnitsPerPixel, 1e-3);

  for (ControlState state :
       {ControlState::OnlyPhysics, ControlState::Locked, ControlState::Cutscene,
        ControlState::LockedLimitedPhysics, static_cast<ControlState>(7)}) {
    rig.crane->SetControlState(state);
    // Lets the change of state settle before the target is noted, so that its own movement is not
    // taken for steering.
    w.RunFrames(2);
    Vector3 before = rig.point->curTarget;
    rig.Drag(-36, 72);
    EXPECT_EQ(rig.point->curTarget, before) << "state " << static_cast<int>(state);
  }
}

// The event carries the axis in `id` and its value in position.x. An axis keeps its value until
// the next event for it, so one event holds the stick for many frames.
InputEvent Stick(GamepadAxis axis, float value) {
  InputEvent e;
  e.type = InputEventType::GamepadAxis;
  e.id = static_cast<int>(axis);
  e.position.x = value;
  return e;
}

TEST(CraneControllerSceneTest, TheGamepadStickSteersTheTargetInTheNormalStateOnly) {
  GameTestWorld w;
  CraneRig rig(w);
  ASSERT_NE(GameObject::FindObjectOfType<SwitchControls>(), nullptr) << "the input prefab's hub";
  rig.Unfold();
  Vector3 start = rig.point->curTarget;
  w.Queue(Stick(GamepadAxis::LeftX, -1));
  w.Queue(Stick(GamepadAxis::LeftY, 1));
  w.RunFrames(10);
  EXPECT_LT(rig.point->curTarget.x, start.x) << "left pushes the target left";
  EXPECT_GT(rig.point->curTarget.y, start.y) << "up pushes it up";

  // No event has brought the stick back, so it is still pushed left and up; the target rests
  // because of the state alone.
  rig.crane->SetControlState(ControlState::Locked);
  w.RunFrames(2);
  Vector3 locked = rig.point->curTarget;
  w.RunFrames(10);
  EXPECT_EQ(rig.point->curTarget, locked) << "a locked crane ignores the stick";

  rig.Unfold();
  // Both axes need a new event, or the full push from the start of the test would go on.
  w.Queue(Stick(GamepadAxis::LeftX, 0));
  w.Queue(Stick(GamepadAxis::LeftY, 0.05f));
  w.RunFrames(2);
  Vector3 centred = rig.point->curTarget;
  w.RunFrames(10);
  EXPECT_EQ(rig.point->curTarget, centred) << "a centred stick, inside its dead zone, rests";
}

TEST(CraneControllerSceneTest, ADragPastTheAreaStopsAtTheEdgeOfThatAxisOnly) {
  GameTestWorld w;
  CraneRig rig(w);
  rig.Unfold();
  Rect area = rig.point->controlArea;
  float y = rig.point->curTarget.y;
  // 2000 pixels are about 27.8 units and run into the right edge, while 36 pixels down are 0.5
  // units and stay inside. Clamping one axis must not swallow the movement of the other.
  rig.Drag(2000, -36);
  EXPECT_FLOAT_EQ(rig.point->curTarget.x, area.xMax());
  EXPECT_NEAR(rig.point->curTarget.y, y - 36 * kUnitsPerPixel, 1e-3) << "y still moves";
  rig.Drag(-3000, -3000);
  EXPECT_FLOAT_EQ(rig.point->curTarget.x, area.x);
  EXPECT_FLOAT_EQ(rig.point->curTarget.y, area.y);
}

TEST(CraneControllerSceneTest, UnfoldingTakesFiftyOneFramesAndThenUnlocksTheHook) {
  GameTestWorld w;
  CraneRig rig(w);
  w.RunFor(1);
  ASSERT_TRUE(rig.tool->IsLocked()) << "the crane starts folded";
  ASSERT_FALSE(rig.point->enabled());

  rig.crane->SetControlState(ControlState::Normal);
  int steps = 0;
  Vector3 last = rig.point->curTarget;
  while (rig.tool->IsLocked()) {
    w.RunFrames(1);
    // Counts the frames in which the target really moved, so a frame that passes before the
    // unfolding begins does not disturb the total.
    if (rig.point->curTarget != last) ++steps;
    last = rig.point->curTarget;
    ASSERT_LT(steps, 100);
  }
  EXPECT_EQ(steps, 51);
  Rect area = rig.point->controlArea;
  // craneExtension and craneRotation are fractions of the control area: 0 would be the left or
  // lower edge and 1 the opposite one.
  EXPECT_NEAR(last.x, area.x + area.width * rig.crane->craneExtension, 1e-3);
  EXPECT_NEAR(last.y, area.y + area.height * rig.crane->craneRotation, 1e-3);
  EXPECT_TRUE(rig.point->enabled()) << "at the end of the frame that unlocked the hook";
  EXPECT_TRUE(rig.crane->RobeIsDown);
}

TEST(CraneControllerSceneTest, FoldingFadesThePlayLayerOutAndHoldsTheHookUnderTheTip) {
  GameTestWorld w;
  CraneRig rig(w);
  rig.Unfold();
  auto* animator = rig.crane->animator.get();
  rig.crane->SetControlState(ControlState::Locked);
  w.RunFrames(2);
  EXPECT_FALSE(rig.point->enabled());
  // The rope is already at its short length while the layer is still fading; it does not wait for
  // the hook to lock.
  EXPECT_FLOAT_EQ(rig.rope->RopeLength, 0.5f);
  // After two frames the weight has begun to fall but is not gone, which tells a fade from a
  // sudden switch.
  float weight = animator->GetLayerWeight(1);
  EXPECT_GT(weight, 0.5f);
  EXPECT_LT(weight, 1);
  // StateChangeSpeed 1.5: the layer is out after two thirds of a second.
  ASSERT_TRUE(w.RunUntil([&] { return rig.tool->IsLocked(); }, 60));
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0);

  w.RunFrames(10);
  Vector3 tip = rig.point->ArmTip->position();
  Vector3 hook = rig.rope->transform().position();
  EXPECT_NEAR(hook.x, tip.x, 1e-3);
  EXPECT_NEAR(tip.y - hook.y, 0.5f, 0.05f) << "held just under the tip while locked";
}

TEST(CraneControllerSceneTest, EnteringPlayTwicePlaysTheArmSoundOnce) {
  GameTestWorld w;
  CraneRig rig(w);
  // Starts from silence, so that the one effect counted later can only come from entering play.
  w.RunFrames(5);
  ASSERT_EQ(testing::HookRig::EffectsPlaying(), 0);
  rig.crane->SetControlState(ControlState::Normal);
  w.RunFrames(2);
  EXPECT_EQ(testing::HookRig::EffectsPlaying(), 1);
  // Neither asking for Normal again nor going on to OnlyPhysics is a new entry into play, so the
  // count has to stay at 1.
  rig.crane->SetControlState(ControlState::Normal);
  rig.crane->SetControlState(ControlState::OnlyPhysics);
  w.RunFrames(2);
  EXPECT_EQ(testing::HookRig::EffectsPlaying(), 1);
}

TEST(CraneControllerSceneTest, TheCutsceneStateHidesHookAndRopeAndShowsTheAnimatedHook) {
  GameTestWorld w;
  CraneRig rig(w);
  rig.Unfold();
  rig.crane->SetControlState(ControlState::Cutscene);
  w.RunFrames(2);
  // Two hooks take turns: the physical one with its rope line is hidden while the animated parts
  // are shown, or both would be seen at once.
  for (const Ref<GameObject>& mesh : rig.tool->meshes) EXPECT_FALSE(mesh->activeSelf());
  EXPECT_FALSE(rig.rope->ropeLineRender->lineRender->enabled());
  for (const Ref<GameObject>& part : rig.crane->animatedHookParts) EXPECT_TRUE(part->activeSelf());

  rig.crane->SetControlState(ControlState::Normal);
  w.RunFrames(2);
  for (const Ref<GameObject>& part : rig.crane->animatedHookParts) EXPECT_FALSE(part->activeSelf());
}

TEST(CraneControllerSceneTest, TheDeveloperKeysFoldAndUnfold) {
  GameTestWorld w;
  CraneRig rig(w);
  w.RunFrames(5);
  w.PressKey(KeyCode::Home);
  ASSERT_TRUE(w.RunUntil([&] { return rig.point->enabled(); }, 120));
  // Home has unfolded the crane by now, so End has something to fold; two frames are enough for
  // the controls to go off, though the fade takes longer.
  w.PressKey(KeyCode::End);
  w.RunFrames(2);
  EXPECT_FALSE(rig.crane->RobeIsDown);
  EXPECT_FALSE(rig.point->enabled());
}

struct EpisodeCase {
  const char* scene;
  bool wreckingBallLevel;
  // The value expected on the controller once it has entered Normal.
  float sensitivityX;
};

class CraneEpisodeSettings : public ::testing::TestWithParam<EpisodeCase> {};

TEST_P(CraneEpisodeSettings, PickTheEntryOfTheEpisode) {
  const EpisodeCase& c = GetParam();
  GameTestWorld w;
  CraneRig rig(w, c.scene);
  // Has to be set before the state change, which picks the entry at once: the sensitivity is read
  // with no frame in between. The flag outranks the scene name, as E02 gives 1.6 without it and
  // 1.2 with it.
  rig.crane->IsWreckingBallLevel = c.wreckingBallLevel;
  rig.crane->SetControlState(ControlState::Normal);
  EXPECT_FLOAT_EQ(rig.crane->SensitivityX, c.sensitivityX);
}

// The prefab's entries: 1.5, 1.6 and 1.2 for x.
INSTANTIATE_TEST_SUITE_P(Scenes, CraneEpisodeSettings,
                         ::testing::Values(EpisodeCase{"E05_001_CraneRig", false, 1.5f},
                                           EpisodeCase{"E02_001_CraneRig", false, 1.6f},
                                           EpisodeCase{"E02_001_CraneRig", true, 1.2f},
                                           EpisodeCase{"E01_001_CraneRig", true, 1.2f},
                                           EpisodeCase{"crane_rig", false, 1.5f}),
                         [](const auto& info) {
                           const EpisodeCase& c = info.param;
                           // Test names must be unique, and the E02 scene appears twice, so the
                           // flag adds a suffix.
                           return std::string(c.scene) +
                                  (c.wreckingBallLevel ? "_WreckingBall" : "");
                         });

TEST(CraneControllerSceneTest, ALockedDropWithoutForceUsesUpThePermissionAndKeepsTheLoad) {
  GameTestWorld w;
  CraneRig rig(w);
  rig.Unfold();
  // A crate held with its eye in the hook's bite, wherever the rope swings.
  auto crate = Assets::Load<Prefab>("prefabs/crate_container");
  GameObject& object = Instantiate(*crate->root());
  auto* body = object.GetComponent<Rigidbody2D>();
  // Without gravity the crate stays where it is put between two checks.
  body->SetGravityScale(0);
  w.MouseDown(640, 360);
  ASSERT_TRUE(w.RunUntil(
      [&] {
        // The bite lies 0.55 below the tool's origin, and the crate's centre is put 0.57 under
        // that, which brings its eye into the bite. It is placed anew at each check until the hook
        // has taken it, because the rope swings.
        Vector3 bite = rig.tool->transform().TransformPoint({0, -0.55f, 0});
        if (!rig.tool->pickedUpObject) body->SetPosition({bite.x, bite.y - 0.57f});
        return static_cast<bool>(rig.tool->pickedUpObject);
      },
      60));
  w.RunFor(0.2);

  rig.tool->DropLocked = true;
  rig.crane->DropItem(false);
  EXPECT_TRUE(rig.tool->pickedUpObject) << "the drop is locked";
  rig.crane->DropItem(true);
  EXPECT_TRUE(rig.tool->pickedUpObject) << "the permission was used up by the first request";
  rig.crane->DropItemAnim();
  EXPECT_TRUE(rig.tool->pickedUpObject);
}

TEST(CraneControllerSceneTest, TheArmHumsWhileItMovesAndFallsSilentAfter) {
  GameTestWorld w;
  CraneRig rig(w);
  rig.Unfold();
  auto* hum = rig.crane->GetComponent<AudioSource>();
  // The source plays all the time and silence is made with the volume, so isPlaying alone says
  // nothing about being heard.
  ASSERT_TRUE(hum->isPlaying());
  EXPECT_FLOAT_EQ(hum->volume, 0);
  float x = 640;
  w.MouseDown(x, 360);
  for (int i = 0; i < 5; ++i) {
    w.MouseMove(x -= 6, 360);
    w.RunFrames(1);
  }
  EXPECT_GT(hum->volume, 0.2f);
  // The finger is still down here: the hum dies because the arm stands still, not because of a
  // release.
  w.RunFrames(3);
  EXPECT_LT(hum->volume, 0.01f);
}

TEST(CraneControllerSceneTest, SceneHelpersLockTheHooksLoadAndDriveTheCraneOut) {
  GameTestWorld w;
  CraneRig rig(w);
  // The helpers belong to the crane's level.
  GameObject& helpers = GameObject::Create("Helpers", rig.crane->gameObject().scene());
  auto& lock = helpers.AddComponent<LockCraneTool>();
  auto& mover = helpers.AddComponent<LevelCraneMover>();
  w.RunFrames(1);
  lock.LockTool();
  EXPECT_TRUE(rig.tool->DropLocked);

  mover.MoveCraneOut();
  w.RunFor(0.5);
  // A position between start and goal after half a second shows that the crane glides out; by 1.1
  // s it has to stand exactly at -15.
  float halfway = rig.crane->transform().position().x;
  EXPECT_LT(halfway, -4);
  EXPECT_GT(halfway, -15);
  w.RunFor(0.6);
  EXPECT_FLOAT_EQ(rig.crane->transform().position().x, -15);
  EXPECT_FALSE(w.Logged("Could not find crane!.. oh no"));
}

TEST(CraneControllerSceneTest, TheCraneMoverWarnsWhenItsSceneHasNoCrane) {
  GameTestWorld w;
  // The mover sits in a scene of its own without a crane and must get by with a log line.
  auto& mover = w.CreateWith<LevelCraneMover>("Mover");
  w.RunFrames(1);
  mover.MoveCraneOut();
  EXPECT_TRUE(w.Logged("Could not find crane!.. oh no"));
}

TEST(CraneControllerSceneTest, TheStickMapsThroughDeadZoneCurveBoostAndReach) {
  GameTestWorld w;
  CraneRig rig(w);
  rig.Unfold();
  CraneController& c = *rig.crane;
  // A straight curve returns its input, so the expected values can be worked out by hand whatever
  // curve the prefab has.
  c.joystickCurve = AnimationCurve::Linear(0, 0, 1, 1);
  // Calls the handler directly and runs no frames, so the difference comes from this one push.
  auto moved = [&](Vector2 stick) {
    Vector3 before = rig.point->curTarget;
    c.HandleJoystickInput(stick);
    return rig.point->curTarget - before;
  };
  float ax = c.SensitivityX * c.distanceAdjustmentX;
  float ay = c.SensitivityY * c.distanceAdjustmentY;

  // A slight push: no boost; y inside the dead zone does nothing.
  Vector3 slight = moved({0.5f, 0.05f});
  // The stick value enters twice, once by itself and once through the curve: 0.5 * (0.5 / 15) is
  // about 0.0167, times the factors of the axis.
  EXPECT_NEAR(slight.x, 0.5f * (0.5f / 15) * ax, 1e-5);
  EXPECT_EQ(slight.y, 0);
  EXPECT_FALSE(c.isMaxed);

  // Full right: past 0.09 the boost adds 0.1.
  Vector3 full = moved({1, 0});
  EXPECT_NEAR(full.x, (1.0f / 15) * ax + 0.1f, 1e-5);
  EXPECT_TRUE(c.isMaxed);
  EXPECT_FLOAT_EQ(c.computedSensitivityY, 0.1f) << "an axis at 0 keeps its last value";

  // Up, with the arm reaching far out: scaled by half the reach.
  float reach = std::abs(rig.point->rotateArmHinge->position().x - rig.point->ArmTip->position().x);
  // The scaling by reach is expected only beyond the threshold, so the pose has to be checked
  // before the formula means anything.
  ASSERT_GT(reach, c.armLengththreshold);
  Vector3 up = moved({0, 0.5f});
  // Up and down divide by 30 where sideways divides by 15. With a reach of 4 the last factor would
  // be 2, giving about 0.0167 * ay.
  EXPECT_NEAR(up.y, 0.5f * (0.5f / 30) * ay * 0.5f * reach, 1e-4);
}

}  // namespace
}  // namespace velbrook::hoistling
