#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/files/Project.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/reflection/Enum.h"

class b2Body;
class b2Fixture;

namespace velbrook::engine {

class Collider2D;

// Where an effector measures from and where it pushes: the body's centre of mass or the
// collider's position.
enum class EffectorSelection2D { Rigidbody, Collider };
VELBROOK_ENUM(EffectorSelection2D, Rigidbody, Collider)

enum class EffectorForceMode2D { Constant, InverseLinear, InverseSquared };
VELBROOK_ENUM(EffectorForceMode2D, Constant, InverseLinear, InverseSquared)

// Base of the effectors. An effector acts through the trigger colliders of its own object that
// have usedByEffector set: every step, before Box2D steps, each solid collider of a dynamic
// body inside such a trigger is affected, if its layer is in colliderMask (when useColliderMask).
class Effector2D : public Behaviour {
 public:
  bool useColliderMask() const { return useColliderMask_; }
  void SetUseColliderMask(bool use) { useColliderMask_ = use; }
  LayerMask colliderMask() const { return colliderMask_; }
  void SetColliderMask(LayerMask mask) { colliderMask_ = mask; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeDescriber<Effector2D>& d);

 protected:
  // Once per step for each affected collider.
  virtual void Affect(Collider2D& source, Collider2D& target, b2Body& body) = 0;
  // After the step's Affect calls.
  virtual void EndStep() {}

  // Drag as a force and a torque against the body's motion, proportional to its mass.
  static void ApplyDrag(b2Body& body, float drag, float angularDrag);
  // A variation drawn uniformly from [-variation, variation].
  static float Vary(float variation);
  static const std::vector<b2Fixture*>& FixturesOf(const Collider2D& collider);

 private:
  friend class Collider2D;
  friend class PhysicsWorld;
  void Apply(Collider2D& source, Collider2D& target);
  // Lets the colliders of its object find the effectors now enabled.
  void MarkColliders();

  bool useColliderMask_ = true;
  LayerMask colliderMask_{0xFFFFFFFFu};
  bool registered_ = false;
};

}  // namespace velbrook::engine
