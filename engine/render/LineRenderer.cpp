#include "engine/render/LineRenderer.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/render/Geometry.h"

namespace velbrook::engine {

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
  if (size_t(index) >= positions.size()) positions.resize(size_t(index) + 1);
  positions[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && size_t(index) < positions.size() ? positions[size_t(index)] : Vector3(0);
}

bool LineRenderer::WorldBounds(Vector3& min, Vector3& max) {
  // In world space the transform does not matter.
  BoundsInputs inputs{useWorldSpace ? nullptr : &transform(),
                      useWorldSpace ? 0 : transform().worldStamp().value(),
                      startWidth,
                      endWidth,
                      useWorldSpace,
                      loop};
  if (!boundsKnown_ || !(inputs == boundsInputs_) || positions != boundsPositions_) {
    boundsInputs_ = inputs;
    boundsPositions_.assign(positions.begin(), positions.end());
    boundsAny_ = Renderer::WorldBounds(boundsMin_, boundsMax_);
    boundsKnown_ = true;
  }
  min = boundsMin_;
  max = boundsMax_;
  return boundsAny_;
}

void LineRenderer::Emit(MeshBuilder& out) {
  if (positions.size() < 2) return;
  world_.clear();
  for (const Vector3& p : positions)
    world_.push_back(useWorldSpace ? p : transform().TransformPoint(p));
  along_.assign(world_.size(), 0);
  for (size_t i = 1; i < world_.size(); ++i)
    along_[i] = along_[i - 1] + glm::length(Vector2(world_[i] - world_[i - 1]));
  float total = along_.back();
  points_.clear();
  for (size_t i = 0; i < world_.size(); ++i) {
    float t = total > 0 ? along_[i] / total : 0;
    points_.push_back({Vector2(world_[i]), math::Lerp(startWidth, endWidth, t),
                       MeshBuilder::ToColor32(Color::Lerp(startColor, endColor, t))});
  }
  out.Begin(nullptr);
  // The band keeps each point's depth through a per-point z; lines here are flat, so the first
  // point's depth stands for all.
  geometry::Stroke(out, points_, loop, Matrix4(1), world_.front().z);
}

}  // namespace velbrook::engine
