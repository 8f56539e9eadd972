#pragma once

#include "engine/physics/Effector2D.h"

namespace velbrook::engine {

// Water: the part of a collider below the surface is lifted by the weight of the fluid it
// displaces (density × submerged area × gravity, scaled like the body's weight by its gravity
// scale) at the submerged centroid, and slowed by linearDrag and angularDrag in proportion to
// that area. The surface lies surfaceLevel above the effector's origin, in its local y. A flow
// pushes submerged bodies along flowAngle (world degrees).
class BuoyancyEffector2D : public Effector2D {
 public:
  float surfaceLevel = 0;
  float density = 2;
  float linearDrag = 1;
  float angularDrag = 1;
  float flowAngle = 0;
  float flowMagnitude = 0;
  float flowVariation = 0;

  static void Describe(TypeDescriber<BuoyancyEffector2D>& d);

 protected:
  void Affect(Collider2D& source, Collider2D& target, b2Body& body) override;
};

}  // namespace velbrook::engine
