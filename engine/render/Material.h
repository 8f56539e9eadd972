#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// A colour and a shader name. The drawer knows no programmable shaders; the name picks the
// blending: one containing "Additive" adds, one containing "Multiply" multiplies, any other
// ("Sprites/Default", "Unlit/Color") blends by alpha.
struct Material {
  Color color;
  std::string shader = "Sprites/Default";

  BlendMode blend() const;
  static void Describe(TypeDescriber<Material>& d);
};

}  // namespace velbrook::engine
