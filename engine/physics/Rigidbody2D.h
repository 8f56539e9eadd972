#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>

#include "engine/core/Math.h"
#include "engine/core/files/Project.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Enum.h"

class b2Body;
class b2Joint;

namespace velbrook::engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
VELBROOK_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static)

enum class ForceMode2D { Force, Impulse };
VELBROOK_ENUM(ForceMode2D, Force, Impulse)

// Flags; combinations without a name are written as numbers.
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
VELBROOK_ENUM(RigidbodyConstraints2D, None, FreezePositionX, FreezePositionY, FreezePosition,
              FreezeRotation, FreezeAll)

inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
inline RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
inline RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
  return static_cast<RigidbodyConstraints2D>(~static_cast<int>(a) & 7);
}
inline bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class CollisionDetectionMode2D { Discrete, Continuous };
VELBROOK_ENUM(CollisionDetectionMode2D, Discrete, Continuous)

enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
VELBROOK_ENUM(RigidbodySleepMode2D, NeverSleep, StartAwake, StartAsleep)

// A rigid body in the one physics world. It takes its transform's x, y and z angle whenever the
// transform was moved, and after every step writes them back, leaving z and the x and y angles
// alone. Colliders on its object and on descendants without a body of their own are its shapes.
//
// Settings can be changed at any time; while the body is not in the world (disabled, inactive
// object) they are kept and applied when it joins. Angles are degrees, angular velocity degrees
// per second, torque newton metres (per radian). Disabling the component or its object removes
// the body: its colliders then join the next body up the hierarchy, or stand still on their own.
class Rigidbody2D : public Behaviour, public TransformFollower {
 public:
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  // False makes the body dynamic.
  void SetIsKinematic(bool kinematic);
  // A body that is not simulated keeps its place and velocities but has no contacts, triggers
  // or query hits; its joints do nothing.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // With useAutoMass the mass comes from the colliders' areas and densities.
  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool autoMass);
  // Local centre of mass: the colliders' centroid unless set.
  Vector2 centerOfMass() const;
  void SetCenterOfMass(Vector2 local);
  void ResetCenterOfMass();
  Vector2 worldCenterOfMass() const;
  // Rotational inertia about the centre of mass.
  float inertia() const;

  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Frozen position axes hold the body on a line (or a point) through where it was when frozen
  // or last moved by its transform; a frozen rotation keeps its angular velocity at 0.
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  bool freezeRotation() const {
    return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
  }
  void SetFreezeRotation(bool freeze);

  CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
  RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
  void SetSleepMode(RigidbodySleepMode2D mode);

  // The body's own pose; setting it moves the body and its transform at once.
  Vector2 position() const;
  void SetPosition(Vector2 position);
  float rotation() const;
  void SetRotation(float degrees);
  // Moves the body to the target during the next step, through velocity, so it pushes what is
  // in the way; its own velocity is unchanged afterwards. Meant for kinematic bodies. The last
  // call before a step counts. A move further than Box2D lets a body travel in one step (two
  // units, or a quarter turn) jumps there instead.
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // A force in the body's own axes.
  void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPosition,
                          ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  Vector2 GetPointVelocity(Vector2 worldPoint) const;

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void WakeUp();
  void Sleep();

  // Whether one of its colliders touches (or overlaps, for triggers) the other collider, or any
  // collider on the given layers, as of the last step.
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(LayerMask mask = LayerMask{0xFFFFFFFFu}) const;
  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  void OnEnable() override;
  void OnDisable() override;
  // A transform moved from outside moves the body at the next step (or query).
  void OnTransformMoved() override;

  static void Describe(TypeDescriber<Rigidbody2D>& d);

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class ContactTracker;
  friend class Joint2D;
  friend class Effector2D;

  b2Body* EnsureBody() const;
  void CreateBody();
  void DestroyBody();
  void ApplyMass();
  void ApplyConstraints();
  void DestroyConstraintJoint();
  void KeepVelocities();
  // Transform sync.
  bool TransformMoved() const { return !synced_.Saw(followed()->worldStamp()); }
  void ReadTransform();
  // After a step, for a body that moved: writes its pose to the transform.
  void WritePose();
  void MarkSynced(const Transform& t);
  int Depth() const;
  // A pending move becomes this step's velocity; afterwards the own velocity comes back.
  void StartMove(float inverseStep);
  void EndMove();

  // What the write-back after a step reads comes first, beside the followed transform: the
  // transform's stamp as of the pose the body last read or wrote, and the parts of the pose it
  // keeps.
  b2Body* body_ = nullptr;
  StampSeen synced_;
  b2Vec2 writtenPosition_{0, 0};
  float writtenAngle_ = 0;
  float eulerX_ = 0, eulerY_ = 0;
  // Of its colliders, those on other objects (below it).
  std::vector<Collider2D*> childColliders_;
  std::vector<Collider2D*> colliders_;
  b2Joint* constraintJoint_ = nullptr;
  bool registered_ = false;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  float mass_ = 1;
  bool useAutoMass_ = false;
  bool hasCenterOfMass_ = false;
  Vector2 centerOfMass_{0, 0};
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  Vector2 velocity_{0, 0};
  float angularVelocity_ = 0;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;

  int depth_ = 0;
  // A pending move, and the velocities it displaces for one step.
  bool movePending_ = false, rotatePending_ = false;
  Vector2 moveTarget_{0, 0};
  float rotateTarget_ = 0;
  bool restoreVelocity_ = false;
  Vector2 savedVelocity_{0, 0};
  float savedAngularVelocity_ = 0;
};

}  // namespace velbrook::engine
