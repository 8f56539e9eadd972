/*
 * Turns a shape's settings into a filled mesh and an optional stroked edge. Outline() reduces the
 * four shape types to one list of local points, and Emit() uses that list for both the fill and
 * the stroke, so the two follow the same edge. The fill is emitted before the stroke.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/render/Geometry.h"

namespace velbrook::engine {

VELBROOK_REGISTER(ShapeRenderer)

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

std::vector<Vector2> ShapeRenderer::Outline() const {
  switch (shape) {
    case ShapeType::Circle:
      return geometry::Circle({0, 0}, radius, segments);
    case ShapeType::RoundedRectangle:
      // A quarter of the segments is passed on, but at least 2: the default 48 gives 12, and 4
      // gives 2 instead of 1.
      return geometry::RoundedRect(size, cornerRadius, std::max(2, segments / 4));
    case ShapeType::Polygon:
      return points;
    case ShapeType::Rectangle:
      break;
  }
  return geometry::RoundedRect(size, 0, 0);
}

void ShapeRenderer::Emit(MeshBuilder& out) {
  std::vector<Vector2> outline = Outline();
  // Fewer than three points enclose no area, so a Polygon without points emits neither fill nor
  // stroke.
  if (outline.size() < 3) return;
  const Matrix4& m = transform().localToWorldMatrix();
  if (filled) {
    out.Begin(nullptr);
    Color32 c = MeshBuilder::ToColor32(fillColor);
    // Taken before the vertices are added, because Triangulate() counts from the outline's own
    // start: after 100 earlier vertices, index 2 becomes 102.
    uint32_t first = static_cast<uint32_t>(out.vertexCount());
    for (const Vector2& p : outline) out.AddVertex(Vector3(m * Vector4(p, 0, 1)), {0, 0}, c);
    std::vector<uint32_t> tris = geometry::Triangulate(outline);
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
      out.AddTriangle(first + tris[i], first + tris[i + 1], first + tris[i + 2]);
  }
  if (outlineWidth <= 0) return;
  out.Begin(nullptr);
  Color32 c = MeshBuilder::ToColor32(outlineColor);
  std::vector<geometry::StrokePoint> stroke;
  for (const Vector2& p : outline) stroke.push_back({p, outlineWidth, c});
  geometry::Stroke(out, stroke, true, m);
}

}  // namespace velbrook::engine
