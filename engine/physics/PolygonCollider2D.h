#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace velbrook::engine {

// One or more closed outlines (paths), convex or not, in either winding; each is cut into
// convex pieces. Outlines that cross themselves or have fewer than three distinct points are
// left out with a warning.
class PolygonCollider2D : public Collider2D {
 public:
  // The first path.
  std::vector<Vector2> points() const;
  void SetPoints(std::vector<Vector2> points);
  const std::vector<std::vector<Vector2>>& paths() const { return paths_; }
  void SetPaths(std::vector<std::vector<Vector2>> paths);
  int pathCount() const { return static_cast<int>(paths_.size()); }

  static void Describe(TypeDescriber<PolygonCollider2D>& d);

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  void Decompose() const;

  std::vector<std::vector<Vector2>> paths_{
      {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  mutable std::vector<std::vector<Vector2>> pieces_;
  mutable bool decomposed_ = false;
};

}  // namespace velbrook::engine
