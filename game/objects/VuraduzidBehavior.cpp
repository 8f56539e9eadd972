/*
 * Runs a small state machine for a character thrown through the air. OnFixedStep() picks the
 * transitions from speed, `IsGrounded` and ray hits, while GoToState() stores the state and runs
 * its entry action, which sets animation and tilt. A flight usually goes from Idle to InAir, then
 * Landing and back to Idle; WallHitting is entered only by a call to GoToState() from elsewhere.
 * The contact callbacks keep `IsGrounded`, on which both take-off and rest depend.
 */
#include "game/objects/VuraduzidBehavior.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kRestSpeed = 0.1f;
constexpr float kRayLength = 10;
constexpr float kFlyingTilt = 50;

bool Named(const RaycastHit2D& hit, const char* name) {
  return hit.collider->gameObject().name() == name;
}

bool Tagged(const RaycastHit2D& hit, const char* tag) {
  return hit.collider->gameObject().CompareTag(tag);
}

// Ignores the sign, so hits above or below, left or right pass alike: for limit 1, -0.8 passes,
// while 1 and exactly 0 do not.
bool Within(float d, float limit) {
  return d != 0 && std::abs(d) < limit;
}
}  // namespace

void VuraduzidBehavior::Describe(TypeDescriber<VuraduzidBehavior>& d) {
  d.Base<CraneMovableObject>()
      .Field("FlyingAllowed", &VuraduzidBehavior::FlyingAllowed)
      .Field("currentState", &VuraduzidBehavior::currentState)
      .Field("groundLayer", &VuraduzidBehavior::groundLayer)
      .Field("checkForWallInScene", &VuraduzidBehavior::checkForWallInScene)
      .Field("vuraduzidAnimator", &VuraduzidBehavior::vuraduzidAnimator)
      .Field("checkForWallHitting", &VuraduzidBehavior::checkForWallHitting)
      .Field("IsGrounded", &VuraduzidBehavior::IsGrounded)
      .Field("landingControlledByTimeline", &VuraduzidBehavior::landingControlledByTimeline)
      .Method("GoToState", &VuraduzidBehavior::GoToState)
      .Method("setFlyingAllowed", &VuraduzidBehavior::setFlyingAllowed);
}

void VuraduzidBehavior::setFlyingAllowed(bool val) {
  FlyingAllowed = val;
}

// Does not compare with the current state, so going to the same state again repeats its entry
// action.
void VuraduzidBehavior::GoToState(VuraduzidState newState) {
  currentState = newState;
  switch (newState) {
    case VuraduzidState::InAir:
      EnterInAir();
      return;
    case VuraduzidState::Landing:
      EnterLanding();
      return;
    case VuraduzidState::WallHitting:
      EnterWallHitting();
      return;
    default:
      EnterIdle();
  }
}

void VuraduzidBehavior::Play(const char* state) {
  if (vuraduzidAnimator) vuraduzidAnimator->Play(state);
}

void VuraduzidBehavior::TurnZ(float z, float duration) {
  Vector3 e = transform().localEulerAngles();
  DOLocalRotate(transform(), {e.x, e.y, z}, duration);
}

void VuraduzidBehavior::EnterInAir() {
  checkForWallHitting = true;
  Play("Tov_Anim_Struggling");
  // Ends the tilt of an earlier flight, so that two sequences do not turn the same transform.
  flyingRotation.Kill();
  Vector3 e = transform().localEulerAngles();
  flyingRotation = Tweens::Sequence();
  // Waits 0.1 s and then tilts for 1.2 s. The target ties the sequence to the transform that
  // CheckWalls() hands to DOKill.
  flyingRotation.AppendInterval(0.1f)
      .Append(DOLocalRotate(transform(), {e.x, e.y, kFlyingTilt}, 1.2f))
      .SetTarget(&transform());
}

void VuraduzidBehavior::EnterLanding() {
  checkForWallHitting = false;
  Play("mouse_tAnim_march_fall_front");
  TurnZ(0, 0.2f);
}

void VuraduzidBehavior::EnterWallHitting() {
  if (Rigidbody2D* body = RigB()) body->SetAngularVelocity(0);
  Play("Tov_Anim_Mouse_Falling_Down");
  Vector3 e = transform().localEulerAngles();
  // The turn back to upright starts 1 s in, leaving the fall animation that long at the angle of
  // the impact.
  Tweens::Sequence()
      .Insert(1, DOLocalRotate(transform(), {e.x, e.y, 0}, 0.2f))
      .SetTarget(&transform());
  checkForWallHitting = false;
}

void VuraduzidBehavior::EnterIdle() {
  checkForWallHitting = false;
  // Permission lasts for one flight: setFlyingAllowed(true) is needed again before OnFixedStep()
  // can leave Idle.
  FlyingAllowed = false;
  Play("mouse_tAnim_idle_1");
}

// Being slow is not enough, as she is also slow at the top of an arc; she must touch the ground
// too. Without a body only the ground counts.
bool VuraduzidBehavior::AtRest() {
  Rigidbody2D* body = RigB();
  return IsGrounded && (!body || glm::length(body->velocity()) < kRestSpeed);
}

void VuraduzidBehavior::OnFixedStep() {
  Rigidbody2D* body = RigB();
  float speed = body ? glm::length(body->velocity()) : 0;
  switch (currentState) {
    case VuraduzidState::Idle:
      if (FlyingAllowed && !IsGrounded && speed > kRestSpeed) GoToState(VuraduzidState::InAir);
      return;
    case VuraduzidState::InAir:
      if (checkForWallInScene) CheckWalls();
      if (AtRest()) {
        GoToState(VuraduzidState::Idle);
        // Leaves before CheckGround(), which could otherwise turn the new Idle into Landing within
        // the same step.
        return;
      }
      if (!landingControlledByTimeline) CheckGround();
      return;
    case VuraduzidState::Landing:
      // Runs one wait at a time, as long as the current animation state. If she is still moving
      // when it ends, the state stays Landing and the next step starts another wait.
      if (!IsRoutineRunning(landingWait_) && vuraduzidAnimator)
        landingWait_ =
            StartRoutine(WaitForLanding(vuraduzidAnimator->GetCurrentAnimatorStateInfo(0).length));
      return;
    case VuraduzidState::WallHitting:
      if (AtRest()) GoToState(VuraduzidState::Idle);
      return;
  }
}

Routine VuraduzidBehavior::WaitForLanding(float seconds) {
  co_await wait::Seconds(seconds);
  // The state may have changed during the wait, so it is checked again before going to Idle.
  if (currentState == VuraduzidState::Landing && AtRest()) GoToState(VuraduzidState::Idle);
}

void VuraduzidBehavior::CheckWalls() {
  Transform& t = transform();
  Vector2 at(t.position());
  RaycastHit2D ceiling =
      Physics2D::Raycast(at, Vector2(t.up()), kRayLength, LayerMask::GetMask({"norender"}));
  // Close under a ceiling, drops the slow tilt and finishes it in 0.1 s.
  if (ceiling && (Named(ceiling, "Blocker (3)") || Tagged(ceiling, "Ceiling")) &&
      Within(ceiling.point.y - at.y, 2)) {
    DOKill(t);
    TurnZ(kFlyingTilt, 0.1f);
  }
  RaycastHit2D wall =
      Physics2D::Raycast(at, -Vector2(t.right()), kRayLength, LayerMask{Physics2D::kAllLayers});
  if (wall && (Named(wall, "Blocker (1)") || Tagged(wall, "Wall")) &&
      Within(wall.point.x - at.x, 4)) {
    DOKill(t);
    // Turns to the angles she already has, which holds her at the tilt reached when the wall came
    // near.
    DOLocalRotate(t, t.localEulerAngles(), 0.1f);
  }
}

// The ray follows her own down axis and reaches 10 units, but only the difference in height
// decides: ground 0.6 below starts the landing, ground 3 below does not.
void VuraduzidBehavior::CheckGround() {
  Transform& t = transform();
  Vector2 at(t.position());
  RaycastHit2D ground =
      Physics2D::Raycast(at, -Vector2(t.up()), kRayLength, LayerMask::GetMask({"ground"}));
  if (ground && (Named(ground, "Ground (0)") || Named(ground, "Ground (4)")) &&
      Within(ground.point.y - at.y, 1))
    GoToState(VuraduzidState::Landing);
}

void VuraduzidBehavior::OnContactEnter(const Contact2D& contact) {
  if (!contact.collider) return;
  GameObject& other = contact.collider->gameObject();
  if (groundLayer.Contains(other.layer())) IsGrounded = true;
  // This does not end the flight under way; it only withdraws the permission that Idle checks
  // before a new one.
  if (other.name() == "Blocker (1)" && checkForWallHitting && checkForWallInScene)
    FlyingAllowed = false;
}

void VuraduzidBehavior::OnContactExit(const Contact2D& contact) {
  if (contact.collider && groundLayer.Contains(contact.collider->gameObject().layer()))
    IsGrounded = false;
}

}  // namespace velbrook::hoistling
