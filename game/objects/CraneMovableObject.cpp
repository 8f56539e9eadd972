/*
 * Gives hook loads their shared behaviour: a grab makes the object unavailable, while a release, a
 * cancelled grab or an unlock makes it available again. On release the tracked movement and the
 * player's input become a throw velocity. Locking stops the body, makes it kinematic and turns it
 * to its final angle with a short tween, and the object then stays out of reach until Unlock.
 */
#include "game/objects/CraneMovableObject.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/loop/Input.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/crane/CraneRopeTool.h"
#include "game/objects/CraneMovableCollider.h"
#include "game/objects/PhysicsTracker.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kLockTurnSeconds = 0.2f;
constexpr float kNoDirection = 1e-5f;
}  // namespace

void CraneMovableObject::Describe(TypeDescriber<CraneMovableObject>& d) {
  d.Base<HintObject>()
      .Field("movableCollider", &CraneMovableObject::movableCollider)
      .Field("onGrabbedEvent", &CraneMovableObject::onGrabbedEvent)
      .Method("SetIsAvailable", &CraneMovableObject::SetIsAvailable)
      .Method("Unlock", &CraneMovableObject::Unlock)
      .Method("CancelGrab", &CraneMovableObject::CancelGrab);
}

Transform& CraneMovableObject::Trans() {
  if (!_trans) _trans = &transform();
  return *_trans;
}

Rigidbody2D* CraneMovableObject::RigB() {
  if (!_rigB) _rigB = GetComponent<Rigidbody2D>();
  return _rigB.get();
}

// A failed search is not remembered, so each call looks again until a tracker is found.
PhysicsTracker* CraneMovableObject::PhysTracker() {
  if (!_physTracker) {
    _physTracker = GetComponent<PhysicsTracker>();
    if (!_physTracker) _physTracker = GetComponentInChildren<PhysicsTracker>(true);
  }
  return _physTracker.get();
}

void CraneMovableObject::OnGrabbed(CraneRopeTool&) {
  SetIsAvailable(false);
  onGrabbedEvent.Invoke();
}

void CraneMovableObject::CancelGrab() {
  SetIsAvailable(true);
}

void CraneMovableObject::Unlock() {
  SetIsAvailable(true);
  if (Rigidbody2D* body = RigB()) body->SetBodyType(RigidbodyType2D::Dynamic);
}

// Speed and direction are worked out apart: the direction sum is scaled to length 1, then to the
// speed. A sum of (3, 4) at speed 6 gives (3.6, 4.8).
void CraneMovableObject::OnReleased(CraneRopeTool& craneTool) {
  SetIsAvailable(true);
  PhysicsTracker* tracker = PhysTracker();
  Rigidbody2D* body = RigB();
  if (!tracker || !body) return;
  float speed =
      std::max(glm::length(tracker->GetAverageTrackedVelocity()), glm::length(body->velocity()));
  Vector2 direction = Input::GetMouseButton(0) ? craneTool.releaseMoveDir : craneTool.leftStickAxis;
  direction += tracker->GetLatestTrackedVelocity();
  float length = glm::length(direction);
  // A sum close to zero has no usable direction and dividing by its length would blow up, so the
  // object drops from rest.
  body->SetVelocity(length > kNoDirection ? direction / length * speed : Vector2(0, 0));
}

// Adds one turn at most, so the input must lie in -360..360. -30 becomes 330 and snaps to 0; 135
// snaps to 180.
float CraneMovableObject::QuarterSnap(float zAngle) {
  float a = zAngle < 0 ? zAngle + 360 : zAngle;
  if (a < 45) return 0;
  if (a < 135) return 90;
  if (a < 225) return 180;
  if (a < 315) return 270;
  return 0;
}

void CraneMovableObject::LockInPlace(Vector3 position, float zRotOffset) {
  LockBodyAt(position, QuarterSnap(Trans().eulerAngles().z) + zRotOffset);
}

void CraneMovableObject::LockBodyAt(Vector3 position, float zAngle) {
  SetIsAvailable(false);
  if (Rigidbody2D* body = RigB()) {
    body->SetAngularVelocity(0);
    body->SetVelocity({0, 0});
    body->SetBodyType(RigidbodyType2D::Kinematic);
  }
  Trans().SetPosition(position);
  DORotate(Trans(), {0, 0, zAngle}, kLockTurnSeconds).SetEase(Ease::InOutExpo);
}

}  // namespace velbrook::hoistling
