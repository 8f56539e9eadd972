#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace velbrook::engine {

// Plane geometry shared by the shape, line and mesh renderers.
namespace geometry {

// Triangles (index triples into `polygon`, into `out`) that fill a simple polygon of either
// winding. A self-intersecting polygon is filled as far as ear clipping gets. These functions
// fill vectors the caller keeps, so that drawing a frame need not allocate.
void Triangulate(const std::vector<Vector2>& polygon, std::vector<uint32_t>& out);

// A band of `widths[i]` around a polyline in the xy plane, with mitred joins (a join sharper
// than the miter limit is cut to a bevel width). Vertex positions go through `place`.
struct StrokePoint {
  Vector2 position;
  float width;
  Color32 color;
};
void Stroke(MeshBuilder& out, const std::vector<StrokePoint>& points, bool closed,
            const Matrix4& place, float z = 0);

// Points around a circle, anticlockwise from the +x axis, into `out`.
void Circle(Vector2 centre, float radius, int segments, std::vector<Vector2>& out);
// A rectangle centred on the origin with corners rounded by `radius` (0 for sharp corners),
// into `out`.
void RoundedRect(Vector2 size, float radius, int cornerSegments, std::vector<Vector2>& out);

}  // namespace geometry
}  // namespace velbrook::engine
