#pragma once

#include <limits>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

class b2Body;
class b2Joint;
class b2World;

namespace velbrook::engine {

class Rigidbody2D;

// Base of the 2D joints. A joint sits on an object with a Rigidbody2D and ties that body to
// `connectedBody`, or to a fixed point in the world when there is none (also once the connected
// body is destroyed). It is in the world while enabled and both bodies are. After each step a
// joint whose reaction force exceeds breakForce (or torque exceeds breakTorque) is taken out of
// the world, OnJointBreak is raised on the behaviours of its object, and the joint component is
// destroyed at the end of the frame.
class Joint2D : public Behaviour {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The body on the joint's own object.
  Rigidbody2D* attachedRigidbody() const;
  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // Whether the two joined bodies still collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float force);
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float torque);
  // What the joint applied on its own body in the last step (newtons, newton metres); for a
  // broken joint, what broke it.
  Vector2 reactionForce() const;
  float reactionTorque() const;
  bool isInWorld() const;
  bool isBroken() const { return broken_; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeDescriber<Joint2D>& d);

 protected:
  // Makes the Box2D joint with the connected body's (or the ground's) body as body A and the
  // own body as body B. `connected` is null for a joint to the world.
  virtual b2Joint* CreateJoint(b2World& world, b2Body& other, b2Body& own,
                               Rigidbody2D* connected) = 0;
  // Derived setters call this after a change that needs a new Box2D joint.
  void Recreate();
  b2Joint* joint() const { return joint_; }
  // Before each step, for settings Box2D needs refreshed (springs follow the bodies' masses);
  // called only for joints that asked for it in their constructor.
  virtual void BeforeStep() {}
  void RefreshBeforeEachStep() { refreshedBeforeStep_ = true; }

 private:
  friend class PhysicsWorld;

  bool TryCreate();
  void DestroyJoint();
  void Break();

  Ref<Rigidbody2D> connectedBody_;
  bool enableCollision_ = false;
  float breakForce_ = kInfinity;
  float breakTorque_ = kInfinity;
  b2Joint* joint_ = nullptr;
  bool registered_ = false;
  bool refreshedBeforeStep_ = false;
  bool broken_ = false;
  Vector2 brokenForce_{0, 0};
  float brokenTorque_ = 0;
};

}  // namespace velbrook::engine
