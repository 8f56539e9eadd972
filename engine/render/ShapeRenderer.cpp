#include "engine/render/ShapeRenderer.h"

#include <algorithm>

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Geometry.h"

namespace velbrook::engine {

void ShapeRenderer::Describe(TypeDescriber<ShapeRenderer>& d) {
  d.Base<Renderer>()
      .Field("shape", &ShapeRenderer::shape)
      .Field("size", &ShapeRenderer::size)
      .Field("radius", &ShapeRenderer::radius)
      .Field("cornerRadius", &ShapeRenderer::cornerRadius)
      .Field("points", &ShapeRenderer::points)
      .Field("filled", &ShapeRenderer::filled)
      .Field("fillColor", &ShapeRenderer::fillColor)
      .Field("outlineColor", &ShapeRenderer::outlineColor)
      .Field("outlineWidth", &ShapeRenderer::outlineWidth)
      .Field("segments", &ShapeRenderer::segments);
}

const std::vector<Vector2>& ShapeRenderer::Outline() {
  switch (shape) {
    case ShapeType::Circle:
      geometry::Circle({0, 0}, radius, segments, outline_);
      return outline_;
    case ShapeType::RoundedRectangle:
      geometry::RoundedRect(size, cornerRadius, std::max(2, segments / 4), outline_);
      return outline_;
    case ShapeType::Polygon:
      return points;
    case ShapeType::Rectangle:
      break;
  }
  geometry::RoundedRect(size, 0, 0, outline_);
  return outline_;
}

bool ShapeRenderer::WorldBounds(Vector3& min, Vector3& max) {
  BoundsInputs inputs{&transform(), transform().worldStamp().value(),
                      shape,        size,
                      radius,       cornerRadius,
                      outlineWidth, filled,
                      segments};
  bool polygon = shape == ShapeType::Polygon;
  if (!boundsKnown_ || !(inputs == boundsInputs_) || (polygon && points != boundsPoints_)) {
    boundsInputs_ = inputs;
    if (polygon) boundsPoints_.assign(points.begin(), points.end());
    boundsAny_ = Renderer::WorldBounds(boundsMin_, boundsMax_);
    boundsKnown_ = true;
  }
  min = boundsMin_;
  max = boundsMax_;
  return boundsAny_;
}

void ShapeRenderer::Emit(MeshBuilder& out) {
  const std::vector<Vector2>& outline = Outline();
  if (outline.size() < 3) return;
  const Matrix4& m = transform().localToWorldMatrix();
  if (filled) {
    out.Begin(nullptr);
    Color32 c = MeshBuilder::ToColor32(fillColor);
    uint32_t first = static_cast<uint32_t>(out.vertexCount());
    for (const Vector2& p : outline) out.AddVertex(Vector3(m * Vector4(p, 0, 1)), {0, 0}, c);
    geometry::Triangulate(outline, triangles_);
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3)
      out.AddTriangle(first + triangles_[i], first + triangles_[i + 1], first + triangles_[i + 2]);
  }
  if (outlineWidth <= 0) return;
  out.Begin(nullptr);
  Color32 c = MeshBuilder::ToColor32(outlineColor);
  stroke_.clear();
  for (const Vector2& p : outline) stroke_.push_back({p, outlineWidth, c});
  geometry::Stroke(out, stroke_, true, m);
}

}  // namespace velbrook::engine
