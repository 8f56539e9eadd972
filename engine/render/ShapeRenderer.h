#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/reflection/Enum.h"
#include "engine/render/Geometry.h"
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

  // The outline of the shape in local space, anticlockwise; valid until the next call.
  const std::vector<Vector2>& Outline();
  void Emit(MeshBuilder& out) override;
  bool WorldBounds(Vector3& min, Vector3& max) override;
  static void Describe(TypeDescriber<ShapeRenderer>& d);

 private:
  // What the shape's own geometry depends on; while it stays the same the geometry is kept in
  // local space and only moved with the transform, so a moving shape is not built again just to
  // find its bounds.
  struct ShapeInputs {
    ShapeType shape = ShapeType::Rectangle;
    Vector2 size{0, 0};
    float radius = 0, cornerRadius = 0, outlineWidth = 0;
    bool filled = false;
    int segments = 0;
    bool operator==(const ShapeInputs&) const = default;
  };
  void Build(MeshBuilder& out, const Matrix4& place);
  void KeepLocalGeometry();
  ShapeInputs shapeInputs_;
  std::vector<Vector2> shapePoints_;
  bool localKnown_ = false;
  // The vertices the bounds are taken from (those of batches with triangles), in local space.
  std::vector<Vector3> localVertices_;
  const Transform* boundsTransform_ = nullptr;
  uint64_t boundsWorldVersion_ = 0;
  bool boundsKnown_ = false;
  Vector3 boundsMin_{0}, boundsMax_{0};
  // Kept from frame to frame, so that drawing allocates nothing.
  std::vector<Vector2> outline_;
  std::vector<uint32_t> triangles_;
  std::vector<geometry::StrokePoint> stroke_;
};

}  // namespace velbrook::engine
