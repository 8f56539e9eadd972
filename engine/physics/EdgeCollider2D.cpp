#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void EdgeCollider2D::Describe(TypeDescriber<EdgeCollider2D>& d) {
  d.Base<Collider2D>().Property("points", &EdgeCollider2D::points, &EdgeCollider2D::SetPoints);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  Reshape();
}

// One two-sided segment per pair of points: Box2D's chains collide from one side only.
void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
  for (size_t i = 0; i + 1 < points_.size(); ++i)
    sink.AddEdge(points_[i] + offset(), points_[i + 1] + offset());
}

}  // namespace velbrook::engine
