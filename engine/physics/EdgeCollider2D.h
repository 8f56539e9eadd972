#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace velbrook::engine {

// An open line through `points`, solid from both sides; it has no area, so it adds no mass.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

  static void Describe(TypeDescriber<EdgeCollider2D>& d);

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace velbrook::engine
