#pragma once

namespace velbrook::engine {
struct Contact2D;
}

namespace velbrook::hoistling {

// How hard two things met, three ways.
class CollisionUtility {
 public:
  // Length of the relative velocity.
  static float GetCollisionVelocity(const engine::Contact2D& collision);
  // The contacts' normal impulses over one fixed step.
  static float GetCollisionForce(const engine::Contact2D& collision);
  // Own mass over the other's mass times the relative speed; 0 (with a warning) when either
  // side has no body.
  static float GetCollisionDamage(const engine::Contact2D& collision);
};

}  // namespace velbrook::hoistling
