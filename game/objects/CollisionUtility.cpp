/*
 * Stateless measures of a contact's strength, as a speed, a force or a mass-weighted speed.
 */
#include "game/objects/CollisionUtility.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

float CollisionUtility::GetCollisionVelocity(const Contact2D& collision) {
  return glm::length(collision.relativeVelocity);
}

float CollisionUtility::GetCollisionForce(const Contact2D& collision) {
  float impulse = 0;
  for (const ContactPoint2D& point : collision.contacts()) impulse += point.normalImpulse;
  // Impulse over time gives force: impulses of 0.3 and 0.1 over a 0.02 s step make 20.
  return impulse / Time::fixedDeltaTime();
}

float CollisionUtility::GetCollisionDamage(const Contact2D& collision) {
  if (!collision.ownRigidbody || !collision.rigidbody) {
    Log::Warning(
        "Both collision contacts needs a rigidbody for this function or use other "
        "GetCollision function");
    return 0;
  }
  // An own mass of 2 against 4 at speed 6 gives 3. The heavier the own body is against the other,
  // the larger the result.
  return collision.ownRigidbody->mass() / collision.rigidbody->mass() *
         GetCollisionVelocity(collision);
}

}  // namespace velbrook::hoistling
