/*
 * Gives reflection the two surface values under the names that a material's JSON uses.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void PhysicsMaterial2D::Describe(TypeDescriber<PhysicsMaterial2D>& d) {
  d.Field("friction", &PhysicsMaterial2D::friction)
      .Field("bounciness", &PhysicsMaterial2D::bounciness);
}

}  // namespace velbrook::engine
