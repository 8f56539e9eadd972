#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/reflection/Enum.h"
#include "engine/render/Bitmap.h"

namespace velbrook::engine {

enum class BlendMode { Alpha, Additive, Multiply };
VELBROOK_ENUM(BlendMode, Alpha, Additive, Multiply)

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
VELBROOK_ENUM(SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

// Geometry as renderers emit it: world space for world renderers, screen pixels (origin at
// the bottom left) for overlays. Indices count from the first vertex of the builder.
class MeshBuilder {
 public:
  struct Batch {
    std::shared_ptr<const Bitmap> texture;
    BlendMode blend = BlendMode::Alpha;
    bool clipped = false;
    Rect clip;
    uint32_t firstVertex = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  // Later vertices and triangles go into a new batch with this texture (null: flat colour).
  void Begin(std::shared_ptr<const Bitmap> texture, BlendMode blend = BlendMode::Alpha);
  // Only overlays clip, to a screen rectangle.
  void SetClip(bool clipped, Rect clip);
  uint32_t AddVertex(Vector3 position, Vector2 uv, Color32 color);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
  void Clear();
  // One past the last vertex the batch's triangles use.
  uint32_t EndVertex(const Batch& batch) const;
  // The box around the vertices of every batch with triangles; false when none has any.
  bool Bounds(Vector3& min, Vector3& max) const;

  size_t batchCount() const { return batches_.size(); }
  size_t vertexCount() const { return positions_.size(); }
  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<Vector3>& positions() const { return positions_; }
  const std::vector<Vector2>& uvs() const { return uvs_; }
  const std::vector<Color32>& colors() const { return colors_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

  static Color32 ToColor32(const Color& c);

 private:
  std::vector<Batch> batches_;
  std::vector<Vector3> positions_;
  std::vector<Vector2> uvs_;
  std::vector<Color32> colors_;
  std::vector<uint32_t> indices_;
  bool clipped_ = false;
  Rect clip_;
};

// A vertex in frame pixels with the origin at the top left, laid out for the drawer.
struct ScreenVertex {
  float x, y;
  Color32 color;
  float u, v;
};

struct DrawCommand {
  std::shared_ptr<const Bitmap> texture;
  BlendMode blend = BlendMode::Alpha;
  SpriteMaskInteraction mask = SpriteMaskInteraction::None;
  bool clipped = false;
  // Frame pixels, origin at the top left.
  Rect clip;
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  // Frame pixels covered by the vertices.
  Rect bounds;
};

// A sprite mask as the frame sees it: the sprite's corners in frame pixels.
struct MaskShape {
  std::shared_ptr<const Bitmap> bitmap;
  Rect pixelRect;
  // Where the sprite's bottom-left, bottom-right and top-left corners land.
  Vector2 origin, right, up;
  float alphaCutoff = 0.2f;
};

struct DrawPass {
  // Frame pixels, origin at the top left.
  Rect viewport;
  bool clear = false;
  Color32 clearColor;
  std::vector<MaskShape> masks;
  size_t firstCommand = 0;
  size_t commandCount = 0;
};

// Everything one frame draws, in order; the drawer turns it into pixels.
struct FrameSnapshot {
  int width = 0;
  int height = 0;
  std::vector<ScreenVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCommand> commands;
  std::vector<DrawPass> passes;
  void Clear();
};

}  // namespace velbrook::engine
