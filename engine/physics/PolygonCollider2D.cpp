/*
 * Keeps the outlines of a collider and turns them into convex polygons for the physics shapes. The
 * setters store new outlines, mark the cached pieces stale and ask for a reshape; BuildShapes cuts
 * the outlines again only if the cache is stale.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/b2_settings.h>

#include <string>

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/ConvexDecomposition.h"

namespace velbrook::engine {

void PolygonCollider2D::Describe(TypeDescriber<PolygonCollider2D>& d) {
  d.Base<Collider2D>()
      .Property("points", &PolygonCollider2D::points, &PolygonCollider2D::SetPoints)
      .Property("paths", &PolygonCollider2D::paths, &PolygonCollider2D::SetPaths);
}

std::vector<Vector2> PolygonCollider2D::points() const {
  return paths_.empty() ? std::vector<Vector2>{} : paths_.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  // With no paths there is no front to assign to, so an empty one is added first. Further paths
  // stay as they are.
  if (paths_.empty()) paths_.emplace_back();
  paths_.front() = std::move(points);
  decomposed_ = false;
  Reshape();
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vector2>> paths) {
  paths_ = std::move(paths);
  decomposed_ = false;
  Reshape();
}

void PolygonCollider2D::Decompose() const {
  // Set before the work and whatever its outcome, so a bad path warns once per change of paths,
  // not at each rebuild.
  decomposed_ = true;
  pieces_.clear();
  for (size_t i = 0; i < paths_.size(); ++i) {
    std::string error;
    if (!physics::DecomposeConvex(paths_[i], b2_maxPolygonVertices, pieces_, error)) {
      Log::Warningf("PolygonCollider2D on \"{}\": path {} {}, so it is left out",
                    gameObject().Path(), i, error);
    }
  }
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
  if (!decomposed_) Decompose();
  for (const std::vector<Vector2>& piece : pieces_) {
    // The offset goes on a copy: pieces_ stays free of it, and a rebuild with another offset can
    // use the same cut.
    std::vector<Vector2> moved = piece;
    for (Vector2& p : moved) p += offset();
    sink.AddPolygon(moved);
  }
}

}  // namespace velbrook::engine
