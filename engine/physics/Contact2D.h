#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

class b2Contact;

namespace velbrook::engine {

class Collider2D;
class ContactTracker;
class GameObject;
class Rigidbody2D;
class Transform;

// One point of a contact, in world space.
struct ContactPoint2D {
  Vector2 point{0, 0};
  // Unit normal pointing from the other collider towards the receiving one.
  Vector2 normal{0, 0};
  // Impulses the solver applied at this point in the last step (newton seconds).
  float normalImpulse = 0;
  float tangentImpulse = 0;
  // Negative while the shapes overlap.
  float separation = 0;
};

// A contact between two solid colliders as one side sees it. Passed to OnContactEnter, Stay and
// Exit; valid only during that call, so copy what is needed. An exit carries no points.
struct Contact2D {
  static constexpr int kMaxPoints = 8;

  // The other side.
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  // The receiving side.
  Collider2D* ownCollider = nullptr;
  Rigidbody2D* ownRigidbody = nullptr;
  // The other body's velocity minus the receiving body's, taken when the contact began for an
  // enter and after the step otherwise. A collider without a body counts as still.
  Vector2 relativeVelocity{0, 0};

  GameObject& gameObject() const;
  Transform& transform() const;

  int contactCount() const;
  const ContactPoint2D& GetContact(int index) const;
  std::span<const ContactPoint2D> contacts() const;

 private:
  friend class ContactTracker;
  void Gather() const;

  // Left unset until the points are asked for: most receivers never do, and records are made
  // for every pair on every step.
  union Points {
    Points() {}
    ContactPoint2D at[kMaxPoints];
  };
  const std::vector<b2Contact*>* source_ = nullptr;
  const ContactTracker* fresh_ = nullptr;
  mutable Points points_;
  mutable int count_ = -1;
};

}  // namespace velbrook::engine
