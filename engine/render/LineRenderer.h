#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"

namespace velbrook::engine {

// A band through points in the xy plane, its width and colour running from the start values
// to the end ones along its length. Points are world positions, or local to the object when
// `useWorldSpace` is off.
class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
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
  // What the bounds depend on; while it stays the same the bounds are not computed again.
  struct BoundsInputs {
    const Transform* transform = nullptr;
    uint64_t worldVersion = 0;
    float startWidth = 0, endWidth = 0;
    bool useWorldSpace = false, loop = false;
    bool operator==(const BoundsInputs&) const = default;
  };
  BoundsInputs boundsInputs_;
  std::vector<Vector3> boundsPositions_;
  bool boundsKnown_ = false, boundsAny_ = false;
  Vector3 boundsMin_{0}, boundsMax_{0};
  // Kept from frame to frame, so that drawing allocates nothing.
  std::vector<Vector3> world_;
  std::vector<float> along_;
  std::vector<geometry::StrokePoint> points_;
};

}  // namespace velbrook::engine
