#pragma once

#include "engine/physics/Collider2D.h"

namespace velbrook::engine {

// Scaled by the larger of its transform's x and y scales.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  static void Describe(TypeDescriber<CircleCollider2D>& d);

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace velbrook::engine
