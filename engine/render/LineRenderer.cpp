/*
 * Stores the points of a line and, in Emit, turns them into world-space stroke points, with width
 * and colour set by distance along the line, from which Stroke builds the band.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/render/Geometry.h"

namespace velbrook::engine {

VELBROOK_REGISTER(LineRenderer)

void LineRenderer::Describe(TypeDescriber<LineRenderer>& d) {
  d.Base<Renderer>()
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop);
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0) return;
  // Writing past the end grows the line: index 5 on an empty one makes six points, all of which
  // Emit uses.
  if (size_t(index) >= positions.size()) positions.resize(size_t(index) + 1);
  positions[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && size_t(index) < positions.size() ? positions[size_t(index)] : Vector3(0);
}

void LineRenderer::Emit(MeshBuilder& out) {
  if (positions.size() < 2) return;
  std::vector<Vector3> world;
  for (const Vector3& p : positions)
    world.push_back(useWorldSpace ? p : transform().TransformPoint(p));
  // Lengths are measured in xy, where the band lies: segments of 1 and 3 give t = 0, 0.25 and 1. A
  // loop's closing segment is not counted, so it runs from the end values back to the start ones.
  std::vector<float> along(world.size(), 0);
  for (size_t i = 1; i < world.size(); ++i)
    along[i] = along[i - 1] + glm::length(Vector2(world[i] - world[i - 1]));
  float total = along.back();
  std::vector<geometry::StrokePoint> points;
  for (size_t i = 0; i < world.size(); ++i) {
    // Points that all coincide in xy take the start values.
    float t = total > 0 ? along[i] / total : 0;
    points.push_back({Vector2(world[i]), math::Lerp(startWidth, endWidth, t),
                      MeshBuilder::ToColor32(Color::Lerp(startColor, endColor, t))});
  }
  out.Begin(nullptr);
  // The band keeps each point's depth through a per-point z; lines here are flat, so the first
  // point's depth stands for all.
  geometry::Stroke(out, points, loop, Matrix4(1), world.front().z);
}

}  // namespace velbrook::engine
