#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"

namespace velbrook::engine {

// A band through points in the xy plane, its width and colour running from the start values
// to the end ones along its length. Points are world positions, or local to the object when
// `useWorldSpace` is off. The colour is also multiplied by `colorGradient` at each fraction of
// the length (white and opaque without keys); the band is cut at the gradient's key times, so
// a fixed gradient shows hard steps wherever its keys lie, between points too.
class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
  Gradient colorGradient;
  bool useWorldSpace = true;
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  void SetColor(Color c) { startColor = endColor = c; }
  void SetWidth(float w) { startWidth = endWidth = w; }

  void Emit(MeshBuilder& out) override;
  bool WorldBounds(Vector3& min, Vector3& max) override;
  static void Describe(TypeDescriber<LineRenderer>& d);

 private:
  // What the band depends on, as of its last build; while it stays the same the band is not
  // built again, and drawing it copies the kept triangles.
  struct BuiltFrom {
    const Transform* transform = nullptr;
    uint64_t worldVersion = 0;
    float startWidth = 0, endWidth = 0;
    Color startColor, endColor;
    Gradient colorGradient;
    bool useWorldSpace = false, loop = false;
    std::vector<Vector3> positions;
  };
  BuiltFrom builtFrom_;
  bool built_ = false;
  MeshBuilder band_;
  bool boundsAny_ = false;
  Vector3 boundsMin_{0}, boundsMax_{0};
  // Kept from build to build, so that building allocates nothing.
  std::vector<Vector3> world_;
  std::vector<float> along_;
  std::vector<geometry::StrokePoint> points_;
  std::vector<float> cuts_;

  bool BuiltFromCurrent() const;
  // Builds the band again when what it depends on changed.
  void Refresh();
  void Build(MeshBuilder& out);
  // The colour at a fraction of the length.
  Color32 ColorAt(float t) const;
  // The key times strictly inside the line, sorted, without repeats.
  void CollectCuts();
  // The world point at a length along the line.
  Vector3 PointAt(float distance) const;
  void EmitWhole(MeshBuilder& out);
  // How far from straight, as a part of the band's width, a point may lie and still be left out.
  static constexpr float kThinning = 0.05f;
  static constexpr size_t kThinRun = 32;
  static void Thin(std::vector<geometry::StrokePoint>& points);
  // One band between two cuts (fractions of the length): one colour under a fixed gradient,
  // blended point by point otherwise.
  void AddStretch(MeshBuilder& out, float from, float to);
};

}  // namespace velbrook::engine
