/*
 * Declares a box collider whose size is its full width and height before scaling, a unit square by
 * default.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace velbrook::engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

  static void Describe(TypeDescriber<BoxCollider2D>& d);

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace velbrook::engine
