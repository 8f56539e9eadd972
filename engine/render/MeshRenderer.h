#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace velbrook::engine {

// A flat mesh in the object's space: vertices, index triples and optional vertex colours,
// each multiplied by the material colour. Indices out of range drop their triangle.
class MeshRenderer : public Renderer {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Color> colors;
  Material material;

  void Emit(MeshBuilder& out) override;
  static void Describe(TypeDescriber<MeshRenderer>& d);
};

}  // namespace velbrook::engine
