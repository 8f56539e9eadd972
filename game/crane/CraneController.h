#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "game/input/IControlState.h"
#include "game/input/ITouchBase.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

class CraneConfig;
class CranePointController;
class CraneRope;
class CraneRopeTool;
class SFXSoundList;

// The crane: the player's tool in a level. In the play state (control state Normal or
// OnlyPhysics) the finger steers the arm's target point; in the locked and cutscene states the
// crane folds into its animated pose and ignores the finger.
//
// Two modes, recorded by RobeIsDown: play (arm follows the target point, point controller
// enabled, tool unlocked once the unfold ends) and animated (point controller disabled, arm in
// its folded pose with animator layer 1 faded out, tool locked once the fold ends). One unfold
// or fold routine runs at a time; starting one stops the other.
class CraneController : public engine::Behaviour, public IOnTouchMove, public IControlState {
 public:
  struct episodeControlSettings {
    int episode = 0;
    float SensitivityX = 1.5f;
    float SensitivityY = 2;
    static void Describe(engine::TypeDescriber<episodeControlSettings>& d);
  };

  std::shared_ptr<CraneConfig> craneConfig;
  engine::Ref<CraneRopeTool> craneTool;
  engine::Ref<CranePointController> pointController;
  engine::Ref<CraneRope> craneRope;
  // Layer 1 has weight 1 in play and is faded out for the animated pose.
  engine::Ref<engine::Animator> animator;
  // Per second, the rate at which layer 1 fades out on entering the animated state.
  float StateChangeSpeed = 1;
  // Hook parts of the animated pose, shown only in cutscenes.
  std::vector<engine::Ref<engine::GameObject>> animatedHookParts;
  // Normalised target the arm unfolds to on entering play.
  float craneExtension = 0.5f;
  float craneRotation = 0.5f;
  // Steps over which the unfold divides its travel.
  int timeToExtend = 51;
  std::shared_ptr<SFXSoundList> sfx_ArmUnLocked;
  bool WreckingBallOnByDefault = false;
  engine::RoutineHandle craneStateChangeRoutine;
  // True while the crane is in the play state.
  bool RobeIsDown = false;
  std::shared_ptr<SFXSoundList> arm_SFX;
  float SensitivityX = 1.5f;
  float SensitivityY = 2;
  engine::AnimationCurve joystickCurve;
  bool IsWreckingBallLevel = false;
  std::vector<episodeControlSettings> episodesSettings;
  engine::Vector2 leftStickAxis{0, 0};
  float stickYDeadzone = 0.1f;
  float armLengththreshold = 2;
  float computedSensitivityY = 0.1f;
  float computedSensitivityX = 0.1f;
  bool isMaxed = false;
  float distanceAdjustmentX = 1.5f;
  float distanceAdjustmentY = 1.5f;

  ControlState controlState() const override { return _controlState; }
  // Applies the state first, then stores it.
  void SetControlState(ControlState state) override;
  // While set (a hint video shows) the per-frame step does nothing.
  bool StopMove() const { return _stopMove; }
  void SetStopMove(bool stop) { _stopMove = stop; }

  void OnTouchMove(engine::Vector3 worldDelta) override;
  void SetConfig(std::shared_ptr<CraneConfig> config);
  // Asks the hook to let go; a request while the drop is locked and not forced uses up the
  // permission without dropping.
  void DropItem(bool force);
  // Lets go regardless of the drop lock, for animation events.
  void DropItemAnim();
  void SetCraneArmPos(float rotation, float extension);
  void HandleJoystickInput(engine::Vector2 stickInput);
  int getCurrentEpisode() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

  static void Describe(engine::TypeDescriber<CraneController>& d);

  // Whether the cutscene bars should show, raised on every control-state change. The bars
  // listen: they sit above the crane, which does not know them.
  // One per run, so two engines in a process keep their own listeners.
  static engine::Event<bool>& cutsceneBarsShown();

 private:
  // The gamepad's left stick steers like a finger does, in play only.
  void SteerWithStick();
  // Unfold into play; nothing when already there.
  void EnterPlayState();
  // Fold into the animated pose; always restarts the fold.
  void EnterAnimatedState(bool hideHook, bool limitToolPhysics);
  void ApplyControlState(ControlState state);
  void ShowCutsceneBars(bool show);
  void StartStateRoutine(engine::Routine routine);
  engine::Routine Unfold();
  engine::Routine Fold();
  void SetPlayLayerWeight(float weight);
  void SetAnimatedHookPartsActive(bool active);
  void UpdateStickSensitivity();
  void SwitchWreckingBallPhysics(bool play);

  ControlState _controlState = ControlState::Normal;
  bool _stopMove = false;
};

}  // namespace velbrook::hoistling
