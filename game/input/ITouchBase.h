#pragma once

#include "engine/core/Math.h"
#include "engine/core/loop/Input.h"

namespace velbrook::engine {
class Transform;
}

namespace velbrook::hoistling {

// The touch receiver interfaces. A component inherits any combination of them besides
// Behaviour and registers with InputManager when it becomes active (and unregisters when it
// becomes inactive); every registered receiver of a kind hears every touch.
//
// They share ITouchBase virtually, so one receiver converts to a single ITouchBase*.
class ITouchBase {
 public:
  virtual ~ITouchBase() = default;
  // The plane z = world z of this transform is where the receiver's world deltas are measured.
  // A component's own transform unless overridden (the interface cannot be named transform():
  // it would hide Component::transform() in every receiver).
  virtual engine::Transform* touchTransform() const;
};

// Hears the raw touch record of every handled frame.
class ITouchTest : public virtual ITouchBase {
 public:
  virtual void OnTouchTest(engine::Touch touch) = 0;
};

class IOnTouchDown : public virtual ITouchBase {
 public:
  virtual void OnTouchDown() = 0;
};

// The world movement of the touch since the last handled touch, at the receiver's depth.
class IOnTouchUp : public virtual ITouchBase {
 public:
  virtual void OnTouchUp(engine::Vector3 worldDelta) = 0;
};

class IOnTouchMove : public virtual ITouchBase {
 public:
  virtual void OnTouchMove(engine::Vector3 worldDelta) = 0;
};

// Every frame in which the touch rests.
class IOnTouchHeld : public virtual ITouchBase {
 public:
  virtual void OnTouchHeld() = 0;
};

}  // namespace velbrook::hoistling
