#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void CapsuleCollider2D::Describe(TypeDescriber<CapsuleCollider2D>& d) {
  d.Base<Collider2D>()
      .Property("size", &CapsuleCollider2D::size, &CapsuleCollider2D::SetSize)
      .Property("direction", &CapsuleCollider2D::direction, &CapsuleCollider2D::SetDirection);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
  if (size_ == size) return;
  size_ = size;
  Reshape();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  if (direction_ == direction) return;
  direction_ = direction;
  Reshape();
}

// Box2D has no capsule: two circles and the box between them. The round ends stay round under
// uneven scale, so the shape is laid out at its scaled size and handed back unscaled.
void CapsuleCollider2D::BuildShapes(ShapeSink& sink) const {
  Vector2 scale(std::fabs(sink.scale().x), std::fabs(sink.scale().y));
  if (scale.x == 0 || scale.y == 0) return;
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  Vector2 scaled = size_ * scale;
  float width = vertical ? scaled.x : scaled.y;
  float length = vertical ? scaled.y : scaled.x;
  float radius = 0.5f * width;
  float radiusScale = std::max(scale.x, scale.y);
  Vector2 o = offset();
  float straight = length - width;
  if (straight <= 0) {
    sink.AddCircle(o, radius / radiusScale);
    return;
  }
  Vector2 axis = vertical ? Vector2(0, 0.5f * straight) : Vector2(0.5f * straight, 0);
  Vector2 side = vertical ? Vector2(radius, 0) : Vector2(0, radius);
  sink.AddCircle(o + axis / scale, radius / radiusScale);
  sink.AddCircle(o - axis / scale, radius / radiusScale);
  Vector2 corners[] = {o + (-side - axis) / scale, o + (side - axis) / scale,
                       o + (side + axis) / scale, o + (-side + axis) / scale};
  sink.AddPolygon(corners);
}

}  // namespace velbrook::engine
