#pragma once

#include <vector>

#include "engine/core/Math.h"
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
  static void Describe(TypeDescriber<LineRenderer>& d);
};

}  // namespace velbrook::engine
