#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/Sequence.h"
#include "engine/core/files/Project.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

enum class VuraduzidState { Idle = 0, InAir = 1, Landing = 2, WallHitting = 3 };
VELBROOK_ENUM(VuraduzidState, Idle, InAir, Landing, WallHitting)

// The second character: skates, is thrown and launched, tilts while flying, lands and stands.
// Scene and cutscene signals move her between her states.
class VuraduzidBehavior : public CraneMovableObject {
 public:
  bool FlyingAllowed = false;
  VuraduzidState currentState = VuraduzidState::Idle;
  engine::LayerMask groundLayer;
  bool checkForWallInScene = true;
  engine::Ref<engine::Animator> vuraduzidAnimator;
  bool checkForWallHitting = true;
  bool IsGrounded = true;
  bool landingControlledByTimeline = true;
  engine::Sequence flyingRotation;

  void GoToState(VuraduzidState newState);
  void setFlyingAllowed(bool val);

  void OnFixedStep() override;
  void OnContactEnter(const engine::Contact2D& contact) override;
  void OnContactExit(const engine::Contact2D& contact) override;
  static void Describe(engine::TypeDescriber<VuraduzidBehavior>& d);

 private:
  void EnterInAir();
  void EnterLanding();
  void EnterWallHitting();
  void EnterIdle();
  void Play(const char* state);
  void TurnZ(float z, float duration);
  bool AtRest();
  void CheckWalls();
  void CheckGround();
  // One wait for the landing animation at a time: it is started once per landing.
  engine::Routine WaitForLanding(float seconds);

  engine::RoutineHandle landingWait_;
};

}  // namespace velbrook::hoistling
