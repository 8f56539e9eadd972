#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Geometry.h"

namespace velbrook::engine {
namespace {

bool SameGradient(const Gradient& a, const Gradient& b) {
  auto sameColor = [](const GradientColorKey& x, const GradientColorKey& y) {
    return x.color == y.color && x.time == y.time;
  };
  auto sameAlpha = [](const GradientAlphaKey& x, const GradientAlphaKey& y) {
    return x.alpha == y.alpha && x.time == y.time;
  };
  return a.mode == b.mode && std::ranges::equal(a.colorKeys, b.colorKeys, sameColor) &&
         std::ranges::equal(a.alphaKeys, b.alphaKeys, sameAlpha);
}

// The kept band's one batch, added to `out` as if built there.
void AddBand(MeshBuilder& out, const MeshBuilder& band) {
  if (band.batchCount() == 0) return;
  out.Begin(nullptr);
  auto base = static_cast<uint32_t>(out.vertexCount());
  for (size_t i = 0; i < band.vertexCount(); ++i)
    out.AddVertex(band.positions()[i], band.uvs()[i], band.colors()[i]);
  const std::vector<uint32_t>& indices = band.indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    out.AddTriangle(indices[i] + base, indices[i + 1] + base, indices[i + 2] + base);
}

}  // namespace

void LineRenderer::Describe(TypeDescriber<LineRenderer>& d) {
  d.Base<Renderer>()
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("colorGradient", &LineRenderer::colorGradient)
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

bool LineRenderer::BuiltFromCurrent() const {
  const BuiltFrom& b = builtFrom_;
  // In world space the transform does not matter.
  const Transform* t = useWorldSpace ? nullptr : &transform();
  uint64_t version = useWorldSpace ? 0 : transform().worldStamp().value();
  return built_ && b.transform == t && b.worldVersion == version && b.startWidth == startWidth &&
         b.endWidth == endWidth && b.startColor == startColor && b.endColor == endColor &&
         b.useWorldSpace == useWorldSpace && b.loop == loop &&
         SameGradient(b.colorGradient, colorGradient) && b.positions == positions;
}

void LineRenderer::Refresh() {
  if (BuiltFromCurrent()) return;
  BuiltFrom& b = builtFrom_;
  b.transform = useWorldSpace ? nullptr : &transform();
  b.worldVersion = useWorldSpace ? 0 : transform().worldStamp().value();
  b.startWidth = startWidth, b.endWidth = endWidth;
  b.startColor = startColor, b.endColor = endColor;
  b.colorGradient = colorGradient;
  b.useWorldSpace = useWorldSpace, b.loop = loop;
  b.positions.assign(positions.begin(), positions.end());
  built_ = true;
  band_.Clear();
  Build(band_);
  boundsAny_ = band_.Bounds(boundsMin_, boundsMax_);
}

void LineRenderer::Emit(MeshBuilder& out) {
  Refresh();
  AddBand(out, band_);
}

bool LineRenderer::WorldBounds(Vector3& min, Vector3& max) {
  Refresh();
  min = boundsMin_;
  max = boundsMax_;
  return boundsAny_;
}

Color32 LineRenderer::ColorAt(float t) const {
  Color base = Color::Lerp(startColor, endColor, t);
  Color g = colorGradient.Evaluate(t);
  return MeshBuilder::ToColor32({base.r * g.r, base.g * g.g, base.b * g.b, base.a * g.a});
}

void LineRenderer::CollectCuts() {
  cuts_.clear();
  auto add = [&](float time) {
    if (time > 0 && time < 1) cuts_.push_back(time);
  };
  for (const GradientColorKey& k : colorGradient.colorKeys) add(k.time);
  for (const GradientAlphaKey& k : colorGradient.alphaKeys) add(k.time);
  std::sort(cuts_.begin(), cuts_.end());
  cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
}

Vector3 LineRenderer::PointAt(float distance) const {
  for (size_t i = 1; i < world_.size(); ++i) {
    if (distance > along_[i]) continue;
    float span = along_[i] - along_[i - 1];
    float t = span > 0 ? (distance - along_[i - 1]) / span : 0;
    return world_[i - 1] + (world_[i] - world_[i - 1]) * t;
  }
  return world_.back();
}

void LineRenderer::Build(MeshBuilder& out) {
  if (positions.size() < 2) return;
  world_.clear();
  for (const Vector3& p : positions)
    world_.push_back(useWorldSpace ? p : transform().TransformPoint(p));
  CollectCuts();
  // Cut bands are open, so a loop gets its closing segment as a last stretch.
  bool cut = !cuts_.empty();
  if (cut && loop) world_.push_back(world_.front());
  along_.assign(world_.size(), 0);
  for (size_t i = 1; i < world_.size(); ++i)
    along_[i] = along_[i - 1] + glm::length(Vector2(world_[i] - world_[i - 1]));
  out.Begin(nullptr);
  if (!cut || along_.back() <= 0) {
    EmitWhole(out);
    return;
  }
  float from = 0;
  for (float c : cuts_) {
    AddStretch(out, from, c);
    from = c;
  }
  AddStretch(out, from, 1);
}

namespace {

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float length2 = glm::dot(ab, ab);
  float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// Whether the line turns at point i by less than a few degrees: a corner's join reaches far out
// from its point however close the points around it lie.
bool Gentle(const std::vector<geometry::StrokePoint>& points, size_t i) {
  constexpr float kCosMaxTurn = 0.985f;
  Vector2 in = points[i].position - points[i - 1].position;
  Vector2 out = points[i + 1].position - points[i].position;
  float lengths = glm::length(in) * glm::length(out);
  return lengths <= 0 || glm::dot(in, out) >= kCosMaxTurn * lengths;
}

// Whether the points strictly between `from` and `to` may go: all of one colour with both ends,
// turning gently and within `tolerance` of the straight band between them.
bool Straight(const std::vector<geometry::StrokePoint>& points, size_t from, size_t to,
              float tolerance) {
  const geometry::StrokePoint& a = points[from];
  const geometry::StrokePoint& b = points[to];
  if (a.color != b.color) return false;
  for (size_t i = from + 1; i < to; ++i) {
    if (points[i].color != a.color || !Gentle(points, i) ||
        DistanceToSegment(points[i].position, a.position, b.position) > tolerance)
      return false;
  }
  return true;
}

}  // namespace

// A line drawn point by point (a glue trail) has points a pixel or so apart; those that lie on
// the band between their neighbours, to a small part of its width, add triangles and no shape.
void LineRenderer::Thin(std::vector<geometry::StrokePoint>& points) {
  if (points.size() < 3) return;
  size_t kept = 0;
  size_t anchor = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    bool last = i + 1 == points.size();
    float tolerance = kThinning * std::min(points[anchor].width, points[i].width);
    // Runs are kept short, so that a long straight line costs no more than a curved one.
    if (!last && i + 1 - anchor <= kThinRun && Straight(points, anchor, i + 1, tolerance)) continue;
    points[++kept] = points[i];
    anchor = i;
  }
  points.resize(kept + 1);
}

void LineRenderer::EmitWhole(MeshBuilder& out) {
  float total = along_.back();
  points_.clear();
  for (size_t i = 0; i < world_.size(); ++i) {
    float t = total > 0 ? along_[i] / total : 0;
    points_.push_back({Vector2(world_[i]), math::Lerp(startWidth, endWidth, t), ColorAt(t)});
  }
  Thin(points_);
  // The band keeps each point's depth through a per-point z; lines here are flat, so the first
  // point's depth stands for all.
  geometry::Stroke(out, points_, loop, Matrix4(1), world_.front().z);
}

void LineRenderer::AddStretch(MeshBuilder& out, float from, float to) {
  // A fixed gradient holds the key at or after a time over the whole stretch before it.
  bool stepped = colorGradient.mode == GradientMode::Fixed;
  Color32 held = ColorAt((from + to) * 0.5f);
  if (stepped && held.a == 0) return;
  float total = along_.back();
  points_.clear();
  auto add = [&](Vector3 p, float t) {
    points_.push_back(
        {Vector2(p), math::Lerp(startWidth, endWidth, t), stepped ? held : ColorAt(t)});
  };
  add(PointAt(from * total), from);
  for (size_t i = 1; i + 1 < world_.size(); ++i) {
    float t = along_[i] / total;
    if (t > from && t < to) add(world_[i], t);
  }
  add(PointAt(to * total), to);
  geometry::Stroke(out, points_, false, Matrix4(1), world_.front().z);
}

}  // namespace velbrook::engine
