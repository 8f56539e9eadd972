#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/core/HintObject.h"

namespace velbrook::engine {
class Rigidbody2D;
}

namespace velbrook::hoistling {

class CraneMovableCollider;
class CraneRopeTool;
class PhysicsTracker;

// Base of everything the crane hook can lift: a body with a pick-up collider child
// (CraneMovableCollider). Available (grabbable) while free; a grab makes it unavailable until
// its release, a cancelled grab or an unlock. Released, it is thrown with the movement it had
// on the hook. Locked in place (by goal areas) it stays unavailable and kinematic until Unlock.
//
// Kinds override the virtual operations in this order. Those that hang heavy on the rope while
// the finger rests (crates, gutters, mice) also implement ICraneHeavyLoad.
class CraneMovableObject : public HintObject {
 public:
  engine::Ref<CraneMovableCollider> movableCollider;
  // Invoked on every grab.
  engine::Event<> onGrabbedEvent;

  bool IsActiveAndReadyForHint() override { return IsAvailable(); }
  virtual bool IsAvailable() { return _isAvailable; }
  virtual void SetIsAvailable(bool available) { _isAvailable = available; }
  // Places the object at `position`, makes it kinematic and turns it to the nearest quarter
  // turn plus zRotOffset degrees.
  virtual void LockInPlace(engine::Vector3 position, float zRotOffset);
  virtual void Unlock();
  virtual void OnGrabbed(CraneRopeTool& craneTool);
  // Throws the object with its tracked movement.
  virtual void OnReleased(CraneRopeTool& craneTool);
  virtual void CancelGrab();

  engine::Transform& Trans();
  engine::Rigidbody2D* RigB();
  // On the object, else the first in its children.
  PhysicsTracker* PhysTracker();

  static void Describe(engine::TypeDescriber<CraneMovableObject>& d);

 protected:
  // The z angle, brought into 0..360, snapped to the nearest quarter turn.
  static float QuarterSnap(float zAngle);
  // Stops the body, makes it kinematic, places it and turns it to `zAngle` degrees.
  void LockBodyAt(engine::Vector3 position, float zAngle);

 private:
  bool _isAvailable = true;
  engine::Ref<engine::Transform> _trans;
  engine::Ref<engine::Rigidbody2D> _rigB;
  engine::Ref<PhysicsTracker> _physTracker;
};

}  // namespace velbrook::hoistling
