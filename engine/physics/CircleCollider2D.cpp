/*
 * Hands a circle to the base collider, which places and scales it; a new radius rebuilds an
 * attached collider's shapes, and an equal one changes nothing.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void CircleCollider2D::Describe(TypeDescriber<CircleCollider2D>& d) {
  d.Base<Collider2D>().Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
}

void CircleCollider2D::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  Reshape();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const {
  sink.AddCircle(offset(), radius_);
}

}  // namespace velbrook::engine
