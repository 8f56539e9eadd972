#pragma once

#include "engine/core/reflection/Enum.h"
#include "engine/physics/Collider2D.h"

namespace velbrook::engine {

enum class CapsuleDirection2D { Vertical, Horizontal };
VELBROOK_ENUM(CapsuleDirection2D, Vertical, Horizontal)

// A box with round ends along `direction`; a capsule no longer than it is wide is a circle.
class CapsuleCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

  static void Describe(TypeDescriber<CapsuleCollider2D>& d);

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  Vector2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace velbrook::engine
