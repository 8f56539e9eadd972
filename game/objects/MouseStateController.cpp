/*
 * Turns a control state into concrete settings on the mouse's body, its movement history and its
 * grab behaviour. OnStart and SetControlState both store the state and then go through Apply,
 * which first looks up the parts it needs. Each handled state begins with Halt, so a mouse carries
 * no speed from one state into the next.
 */
#include "game/objects/MouseStateController.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/CraneMovableMouse.h"
#include "game/objects/PhysicsTracker.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MouseStateController::Describe(TypeDescriber<MouseStateController>& d) {
  d.Base<Behaviour>()
      .Field("OnEnterNormalState", &MouseStateController::OnEnterNormalState)
      .Field("InitialState", &MouseStateController::InitialState)
      .Property("controlState", &MouseStateController::controlState,
                &MouseStateController::SetControlState)
      .Method("SetControlState", &MouseStateController::SetControlState);
}

void MouseStateController::OnStart() {
  _controlState = InitialState;
  Apply(_controlState);
}

void MouseStateController::SetControlState(ControlState state) {
  _controlState = state;
  Apply(state);
}

// The history is cleared along with the speed, so movement measured before the change cannot enter
// averages taken after it.
void MouseStateController::Halt() {
  if (tracker_) tracker_->Reset();
  if (!rigidbody_) return;
  rigidbody_->SetVelocity({0, 0});
  rigidbody_->SetAngularVelocity(0);
}

// Looks up just the parts still missing, so it can run on every Apply, even before OnStart. A part
// that is not found stays null, and the callers test for that.
void MouseStateController::CacheParts() {
  if (!rigidbody_) rigidbody_ = GetComponent<Rigidbody2D>();
  if (!mouse_) mouse_ = GetComponent<CraneMovableMouse>();
  if (!tracker_) tracker_ = gameObject().GetComponentInChildren<PhysicsTracker>(true);
}

void MouseStateController::Apply(ControlState state) {
  CacheParts();
  switch (state) {
    case ControlState::Locked:
    case ControlState::Cutscene:
      Halt();
      if (rigidbody_) rigidbody_->SetSimulated(false);
      if (!mouse_) return;
      mouse_->SetEnabled(false);
      mouse_->SetIsAvailable(false);
      return;
    case ControlState::OnlyPhysics:
      Halt();
      if (rigidbody_) rigidbody_->SetSimulated(true);
      if (!mouse_) return;
      mouse_->SetEnabled(true);
      // The cancelled grab frees the mouse for the hook, which this state does not allow.
      mouse_->CancelGrab();
      mouse_->SetIsAvailable(false);
      return;
    case ControlState::Normal:
      Halt();
      if (rigidbody_) rigidbody_->SetSimulated(true);
      if (mouse_) {
        mouse_->SetEnabled(true);
        mouse_->SetIsAvailable(true);
      }
      // Raised last, so listeners find the body simulated and the mouse enabled and available.
      // Setting Normal again while already in Normal raises it again.
      OnEnterNormalState.Invoke();
      return;
    // A state without a case here leaves the mouse as it was, though controlState() already
    // returns the new value.
    default:
      return;
  }
}

}  // namespace velbrook::hoistling
