/*
 * Turns a shape into fill and stroke triangles, and finds its world bounds from a kept copy of the
 * same geometry. Build does the work for both: Emit passes the object's matrix, while
 * KeepLocalGeometry passes the identity and keeps the vertices. WorldBounds rebuilds those
 * vertices when the shape's inputs change, and the world box when the vertices or the transform
 * change. Each Build overwrites the member scratch vectors it uses.
 */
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
      // This is the public field itself, not a copy in outline_, so editing points also changes
      // what the caller holds.
      return points;
    case ShapeType::Rectangle:
      break;
  }
  geometry::RoundedRect(size, 0, 0, outline_);
  return outline_;
}

void ShapeRenderer::KeepLocalGeometry() {
  // One builder serves every ShapeRenderer, so it is cleared first and two calls must not overlap.
  static MeshBuilder scratch;
  scratch.Clear();
  Build(scratch, Matrix4(1));
  localVertices_.clear();
  for (const MeshBuilder::Batch& batch : scratch.batches()) {
    if (batch.indexCount == 0) continue;
    uint32_t end = scratch.EndVertex(batch);
    for (uint32_t i = batch.firstVertex; i < end; ++i)
      localVertices_.push_back(scratch.positions()[i]);
  }
}

bool ShapeRenderer::WorldBounds(Vector3& min, Vector3& max) {
  ShapeInputs inputs{shape, size, radius, cornerRadius, outlineWidth, filled, segments};
  bool polygon = shape == ShapeType::Polygon;
  // Points are compared only for polygons, as the other shapes do not read them. Colours are left
  // out because they move no vertex.
  if (!localKnown_ || !(inputs == shapeInputs_) || (polygon && points != shapePoints_)) {
    shapeInputs_ = inputs;
    if (polygon) shapePoints_.assign(points.begin(), points.end());
    KeepLocalGeometry();
    localKnown_ = true;
    // New vertices make the old box stale even if the transform has not moved.
    boundsKnown_ = false;
  }
  uint64_t version = transform().worldStamp().value();
  if (!boundsKnown_ || boundsTransform_ != &transform() || boundsWorldVersion_ != version) {
    boundsTransform_ = &transform();
    boundsWorldVersion_ = version;
    const Matrix4& m = transform().localToWorldMatrix();
    for (size_t i = 0; i < localVertices_.size(); ++i) {
      Vector3 p(m * Vector4(localVertices_[i], 1));
      // The first vertex seeds both corners, so nothing from an earlier box remains. With no
      // vertices the old box stays, and the false result marks it as meaningless.
      boundsMin_ = i ? glm::min(boundsMin_, p) : p;
      boundsMax_ = i ? glm::max(boundsMax_, p) : p;
    }
    boundsKnown_ = true;
  }
  min = boundsMin_;
  max = boundsMax_;
  return !localVertices_.empty();
}

void ShapeRenderer::Emit(MeshBuilder& out) {
  Build(out, transform().localToWorldMatrix());
}

void ShapeRenderer::Build(MeshBuilder& out, const Matrix4& m) {
  const std::vector<Vector2>& outline = Outline();
  // Under three points there is no stroke either, so WorldBounds returns false.
  if (outline.size() < 3) return;
  if (filled) {
    out.Begin(nullptr);
    Color32 c = MeshBuilder::ToColor32(fillColor);
    // Triangulate numbers the outline from 0, but out may already hold vertices: with 10 there,
    // outline point 2 is vertex 12.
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
