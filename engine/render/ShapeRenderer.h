#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace velbrook::engine {

enum class ShapeType { Rectangle, Circle, RoundedRectangle, Polygon };
VELBROOK_ENUM(ShapeType, Rectangle, Circle, RoundedRectangle, Polygon)

// A filled shape in the object's xy plane, centred on it, with an optional outline centred on
// its edge. Polygons take their points in local space and may be concave.
class ShapeRenderer : public Renderer {
 public:
  ShapeType shape = ShapeType::Rectangle;
  Vector2 size{1, 1};
  float radius = 0.5f;
  float cornerRadius = 0.1f;
  std::vector<Vector2> points;
  bool filled = true;
  Color fillColor;
  Color outlineColor = Color::Black();
  float outlineWidth = 0;
  int segments = 48;

  // The outline of the shape in local space, anticlockwise.
  std::vector<Vector2> Outline() const;
  void Emit(MeshBuilder& out) override;
  static void Describe(TypeDescriber<ShapeRenderer>& d);
};

}  // namespace velbrook::engine
