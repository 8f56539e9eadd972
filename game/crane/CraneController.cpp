/*
 * Switches the crane between play and its folded pose, and turns finger and stick input into moves
 * of the point controller. A control state selects the mode; entering it sets flags and hook parts
 * at once and leaves the slower part to a routine that runs over several frames. OnStart applies
 * the config and folds the crane, so it stays folded until play is entered. Input ends in the
 * point controller, which holds the target point and poses the arm.
 */
#include "game/crane/CraneController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/Input.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/crane/CraneConfig.h"
#include "game/crane/CranePointController.h"
#include "game/crane/CraneRope.h"
#include "game/crane/CraneRopeTool.h"
#include "game/crane/IWreckingBallPhysics.h"
#include "game/input/InputManager.h"
#include "game/input/SwitchControls.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr int kPlayLayer = 1;
constexpr float kUnfoldProgressStep = 0.02f;
// The rope's length while folded; the hook is held this far under the tip.
constexpr float kFoldedRopeLength = 0.5f;
constexpr int kWreckingBallEntry = 2;
// Stick mapping.
constexpr float kStickXDivisor = 15;
constexpr float kStickYDivisor = 30;
constexpr float kStickBoostThreshold = 0.09f;
constexpr float kStickBoost = 0.1f;
}  // namespace

void CraneController::episodeControlSettings::Describe(TypeDescriber<episodeControlSettings>& d) {
  d.Field("episode", &episodeControlSettings::episode)
      .Field("SensitivityX", &episodeControlSettings::SensitivityX)
      .Field("SensitivityY", &episodeControlSettings::SensitivityY);
}

void CraneController::Describe(TypeDescriber<CraneController>& d) {
  d.Base<Behaviour>()
      .Field("craneConfig", &CraneController::craneConfig)
      .Field("craneTool", &CraneController::craneTool)
      .Field("pointController", &CraneController::pointController)
      .Field("craneRope", &CraneController::craneRope)
      .Field("animator", &CraneController::animator)
      .Field("StateChangeSpeed", &CraneController::StateChangeSpeed)
      .Field("animatedHookParts", &CraneController::animatedHookParts)
      .Field("craneExtension", &CraneController::craneExtension)
      .Field("craneRotation", &CraneController::craneRotation)
      .Field("timeToExtend", &CraneController::timeToExtend)
      .Field("sfx_ArmUnLocked", &CraneController::sfx_ArmUnLocked)
      .Field("arm_SFX", &CraneController::arm_SFX)
      .Field("SensitivityX", &CraneController::SensitivityX)
      .Field("SensitivityY", &CraneController::SensitivityY)
      .Field("joystickCurve", &CraneController::joystickCurve)
      .Field("IsWreckingBallLevel", &CraneController::IsWreckingBallLevel)
      .Field("episodesSettings", &CraneController::episodesSettings)
      .Field("stickYDeadzone", &CraneController::stickYDeadzone)
      .Field("armLengththreshold", &CraneController::armLengththreshold)
      .Field("distanceAdjustmentX", &CraneController::distanceAdjustmentX)
      .Field("distanceAdjustmentY", &CraneController::distanceAdjustmentY)
      .Method("SetControlState", &CraneController::SetControlState)
      .Method("SetStopMove", &CraneController::SetStopMove)
      .Method("DropItem", &CraneController::DropItem)
      .Method("DropItemAnim", &CraneController::DropItemAnim);
}

// Control states.

void CraneController::SetControlState(ControlState state) {
  // Listeners of cutsceneBarsShown run inside this call, so one that reads controlState() there
  // still gets the previous state.
  ApplyControlState(state);
  _controlState = state;
}

void CraneController::ApplyControlState(ControlState state) {
  switch (state) {
    // Both states unfold the crane, but the touch and stick handlers accept only Normal, so
    // OnlyPhysics leaves the arm unsteered.
    case ControlState::Normal:
    case ControlState::OnlyPhysics:
      EnterPlayState();
      ShowCutsceneBars(false);
      break;
    case ControlState::Locked:
      EnterAnimatedState(false, false);
      ShowCutsceneBars(true);
      break;
    case ControlState::Cutscene:
      EnterAnimatedState(true, false);
      // Not forced, so an item under the drop lock stays on the hook through the cutscene.
      DropItem(false);
      ShowCutsceneBars(true);
      break;
    case ControlState::LockedLimitedPhysics:
      EnterAnimatedState(false, true);
      ShowCutsceneBars(true);
      break;
  }
}

namespace {
struct CutsceneBarsShownEvent {
  Event<bool> event;
};
}  // namespace

Event<bool>& CraneController::cutsceneBarsShown() {
  return Engine::Current().RunState<CutsceneBarsShownEvent>().event;
}

void CraneController::ShowCutsceneBars(bool show) {
  cutsceneBarsShown().Invoke(show);
}

void CraneController::EnterPlayState() {
  // Going from Normal to OnlyPhysics or back ends here, so the unfold and its sound don't play
  // again.
  if (RobeIsDown) return;
  UpdateStickSensitivity();
  RobeIsDown = true;
  StartStateRoutine(Unfold());
  SetAnimatedHookPartsActive(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(arm_SFX.get(), 1, 1);
  SwitchWreckingBallPhysics(true);
}

void CraneController::EnterAnimatedState(bool hideHook, bool limitToolPhysics) {
  // Cleared at once rather than when the fold ends, so play can be entered again in the middle of
  // a fold.
  RobeIsDown = false;
  StartStateRoutine(Fold());
  // A look of -1 hides the tool's own hook and rope while the animated parts take their place; the
  // other branch restores the configured look.
  if (hideHook) {
    if (craneTool) craneTool->SetHookLook(-1);
    SetAnimatedHookPartsActive(true);
  } else {
    if (craneTool && craneConfig) craneTool->SetHookLook(craneConfig->hookLook);
    SetAnimatedHookPartsActive(false);
  }
  // Nothing here switches the ball's physics back on: once limited, it stays so through other
  // animated states until EnterPlayState.
  if (limitToolPhysics) SwitchWreckingBallPhysics(false);
}

void CraneController::StartStateRoutine(Routine routine) {
  // Left running, the old routine would go on writing layer 1's weight and the point controller's
  // enabled flag against the new one.
  StopRoutine(craneStateChangeRoutine);
  craneStateChangeRoutine = StartRoutine(std::move(routine));
}

Routine CraneController::Unfold() {
  co_await wait::EndOfFrame();
  float extension = 0;
  float rotation = 1;
  // With the defaults, extension climbs from 0 and rotation falls from 1, both by 0.5 / 51, about
  // 0.0098 a frame. timeToExtend must be above zero. It doesn't change the loop's length, so a
  // value of 102 would end the unfold halfway to the target.
  float extensionStep = craneExtension / static_cast<float>(timeToExtend);
  float rotationStep = (1 - craneRotation) / static_cast<float>(timeToExtend);
  // Single-precision steps of 0.02 stay just below 1 after fifty: the loop takes 51 frames.
  float progress = 0;
  // The layer returns at full weight in one step; only the fold fades it.
  SetPlayLayerWeight(1);
  while (progress < 1) {
    progress += kUnfoldProgressStep;
    // Each value stops at the first step that reaches or passes its goal. Rotation can only fall,
    // so a craneRotation above 1 leaves it at 1.
    if (extension < craneExtension) extension += extensionStep;
    if (rotation > craneRotation) rotation -= rotationStep;
    // Extension runs along the control area's width and rotation along its height. The call poses
    // the arm itself, so the arm moves although the point controller is still disabled.
    if (pointController) pointController->SetNormalizedPosition(extension, rotation);
    co_await wait::NextFrame();
  }
  if (craneTool) craneTool->SetIsLocked(false);
  co_await wait::EndOfFrame();
  // Enabled last, so its own frame update takes over from the target that the loop left behind.
  if (pointController) pointController->SetEnabled(true);
}

Routine CraneController::Fold() {
  co_await wait::EndOfFrame();
  if (pointController) pointController->ResetArmPosition();
  if (craneRope) craneRope->RopeLength = kFoldedRopeLength;
  // While enabled, the point controller would pose the arm towards its target in the next update
  // and undo the reset above.
  if (pointController) pointController->SetEnabled(false);
  SetPlayLayerWeight(1);
  float progress = 1;
  while (true) {
    // StateChangeSpeed 2 fades the layer in about half a second. The break comes before a negative
    // weight could be set, and the exact 0 is written after the loop.
    progress -= Time::deltaTime() * StateChangeSpeed;
    if (progress <= 0) break;
    SetPlayLayerWeight(progress);
    co_await wait::NextFrame();
  }
  SetPlayLayerWeight(0);
  if (craneRope) craneRope->InitPosition();
  if (!craneTool) co_return;
  craneTool->SetIsLocked(true);
  craneTool->SetTempLookAt(nullptr);
}

void CraneController::SetPlayLayerWeight(float weight) {
  if (animator) animator->SetLayerWeight(kPlayLayer, weight);
}

void CraneController::SetAnimatedHookPartsActive(bool active) {
  for (const Ref<GameObject>& part : animatedHookParts) {
    if (part) part->SetActive(active);
  }
}

void CraneController::SwitchWreckingBallPhysics(bool play) {
  // A level without a wrecking ball ends here, so callers needn't check for one.
  if (!craneTool || !craneTool->wreckingBall) return;
  auto* physics = craneTool->wreckingBall->GetComponent<IWreckingBallPhysics>();
  if (!physics) return;
  if (play) {
    physics->SetPlayWreckingballPhysics();
  } else {
    physics->SetLockedWreckingballPhysics();
  }
}

// Start, steering and the per-frame step.

void CraneController::OnEnable() {
  // Paired with the unregistration in OnDisable, so a disabled crane is no longer a touch
  // receiver.
  InputManager::RegisterTouchReceiver(this);
  if (craneRope) craneRope->AttachToCrane();
}

void CraneController::OnDisable() {
  InputManager::UnregisterTouchReceiver(this);
}

void CraneController::OnStart() {
  // Pushes the assigned config out to the point controller, rope and tool before the fold starts.
  // The parameter is a copy, so passing the member itself works.
  SetConfig(craneConfig);
  // Folds without changing the stored control state, which keeps its value.
  EnterAnimatedState(false, false);
  if (craneTool) WreckingBallOnByDefault = craneTool->wreckingBallAttachedFromStart;
}

void CraneController::OnUpdate() {
  if (_stopMove) return;
  // These keys switch the mode directly: the stored control state stays as it was and the cutscene
  // bars get no event.
  if (Input::GetKeyDown(KeyCode::Home)) EnterPlayState();
  if (Input::GetKeyDown(KeyCode::End)) EnterAnimatedState(false, false);
  if (_controlState == ControlState::Normal) SteerWithStick();
  // LockedLimitedPhysics is left out, so the hook isn't held under the tip in that state.
  bool locked = _controlState == ControlState::Locked || _controlState == ControlState::Cutscene;
  // Once the flag is true this returns early; while it is false, the tool is asked again on each
  // locked frame, so a ball set up after OnStart is still noticed.
  if (!locked || WreckingBallOnByDefault || !craneTool) return;
  WreckingBallOnByDefault = craneTool->wreckingBallAttachedFromStart;
  // Locked without a wrecking ball, the hook is held just under the tip.
  if (!WreckingBallOnByDefault && craneRope) craneRope->InitPosition();
}

void CraneController::OnTouchMove(Vector3 worldDelta) {
  if (_controlState != ControlState::Normal || !pointController) return;
  pointController->MoveArm(worldDelta);
}

void CraneController::SetConfig(std::shared_ptr<CraneConfig> config) {
  // A null config keeps the current one in force.
  if (!config) return;
  craneConfig = std::move(config);
  if (pointController) pointController->SetConfig(craneConfig);
  if (craneRope) {
    craneRope->SetRopeLength(craneConfig->ropeLength);
    craneRope->InitWeight();
  }
  if (craneTool) craneTool->SetHookLook(craneConfig->hookLook);
}

void CraneController::SetCraneArmPos(float rotation, float extension) {
  // The order of the arguments flips here: extension is the horizontal share of the control area
  // and rotation the vertical one.
  if (pointController) pointController->SetNormalizedPosition(extension, rotation);
}

// Dropping.

void CraneController::DropItem(bool force) {
  if (!craneTool || !craneTool->pickUpCoolDownDone) return;
  // Cleared before the lock is checked, so further requests do nothing until pickUpCoolDownDone is
  // set again.
  craneTool->pickUpCoolDownDone = false;
  if (force || !craneTool->DropLocked) craneTool->DropItem();
}

void CraneController::DropItemAnim() {
  if (!craneTool || !craneTool->pickUpCoolDownDone) return;
  craneTool->pickUpCoolDownDone = false;
  craneTool->DropItem();
}

// Episode and stick.

int CraneController::getCurrentEpisode() const {
  // An episode number of 0 from the loader counts as unknown and falls through to the scene name.
  if (LevelLoader* loader = LevelLoader::Instance(); loader && loader->CurrentEpisodeNumber != 0)
    return loader->CurrentEpisodeNumber;
  Scene* scene = Engine::Current().scenes().GetActiveScene();
  if (!scene || scene->name().size() < 3) return 0;
  // Takes the third character as a digit: '4' gives 4, but a letter such as 'a' gives 49, so
  // callers must check the range.
  return scene->name()[2] - '0';
}

void CraneController::UpdateStickSensitivity() {
  Camera* camera = Camera::main();
  if (camera && craneRope) {
    float z = std::abs(craneRope->transform().position().z - camera->transform().position().z);
    // Scales by depth between camera and rope: a distance of 4 gives 0.5, 7 gives 0.7 and 12 gives
    // 1.
    float factor = z < 5 ? 0.5f : z < 10 ? z / 10 : 1;
    distanceAdjustmentX *= factor;
    distanceAdjustmentY *= factor;
  }
  int count = static_cast<int>(episodesSettings.size());
  int index = 0;
  if (IsWreckingBallLevel) {
    index = kWreckingBallEntry;
  } else {
    int episode = getCurrentEpisode();
    // Position in the list decides, as the entry's episode field isn't read: episode 3 uses index
    // 2. An episode outside the list uses the first entry.
    if (episode >= 1 && episode <= count) index = episode - 1;
  }
  // An empty list, or a wrecking ball level with fewer than three entries, keeps the present
  // sensitivities.
  if (index >= count) return;
  SensitivityX = episodesSettings[index].SensitivityX;
  SensitivityY = episodesSettings[index].SensitivityY;
}

void CraneController::SteerWithStick() {
  Vector2 stick(SwitchControls::getAxisVal("LX"), SwitchControls::getAxisVal("LY"));
  if (stick.x != 0 || stick.y != 0) HandleJoystickInput(stick);
}

void CraneController::HandleJoystickInput(Vector2 stickInput) {
  // Only the vertical axis has a dead zone, so a sideways push with a slight tilt doesn't also
  // raise or lower the target.
  if (stickInput.y > -stickYDeadzone && stickInput.y < stickYDeadzone) stickInput.y = 0;
  // The curve gets the magnitude; the sign comes back through stickInput in the products below. An
  // axis at zero keeps its old sensitivity, which has no effect since its product is zero.
  if (stickInput.x != 0) computedSensitivityX = joystickCurve.Evaluate(std::abs(stickInput.x));
  if (stickInput.y != 0) computedSensitivityY = joystickCurve.Evaluate(std::abs(stickInput.y));
  // With the default settings, a full push and a curve value of 1 give 1 / 15 × 1.5 × 1.5 = 0.15.
  float x =
      stickInput.x * (computedSensitivityX / kStickXDivisor) * SensitivityX * distanceAdjustmentX;
  float y =
      stickInput.y * (computedSensitivityY / kStickYDivisor) * SensitivityY * distanceAdjustmentY;
  if (pointController && pointController->rotateArmHinge && pointController->ArmTip) {
    float reach = std::abs(pointController->rotateArmHinge->position().x -
                           pointController->ArmTip->position().x);
    // At the default threshold of 2 the factor starts from 1, so there is no jump; a reach of 3
    // makes vertical moves 1.5 times as large.
    if (reach > armLengththreshold) y *= 0.5f * reach;
  }
  isMaxed = x >= kStickBoostThreshold || x <= -kStickBoostThreshold;
  // Adds a fixed amount in the direction of travel, so 0.15 becomes 0.25 and -0.15 becomes -0.25,
  // while 0.08 stays as it is.
  if (isMaxed) x += x > 0 ? kStickBoost : -kStickBoost;
  if (pointController) pointController->MoveArm({x, y, 0});
}

}  // namespace velbrook::hoistling
