/*
 * Describes a box as one polygon around the collider's offset and has it rebuilt when the size
 * changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void BoxCollider2D::Describe(TypeDescriber<BoxCollider2D>& d) {
  d.Base<Collider2D>().Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
}

void BoxCollider2D::SetSize(Vector2 size) {
  if (size_ == size) return;
  size_ = size;
  Reshape();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
  Vector2 h = size_ * 0.5f;
  Vector2 o = offset();
  // Size (2, 1) at offset (0, 0) runs counterclockwise from (-1, -0.5) to (-1, 0.5).
  Vector2 corners[] = {o + Vector2(-h.x, -h.y), o + Vector2(h.x, -h.y), o + Vector2(h.x, h.y),
                       o + Vector2(-h.x, h.y)};
  sink.AddPolygon(corners);
}

}  // namespace velbrook::engine
