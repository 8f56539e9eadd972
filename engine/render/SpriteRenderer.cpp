/*
 * Turns a sprite at its object's pose into quads for a mesh builder and works out its world
 * bounds. Emit begins with the sprite's page and blend, then adds either a single quad or a grid
 * of tiles, both through EmitQuad. Corners does the flipping for drawing and for the simple bounds
 * alike, so the two agree. The bounds are cached until one of their inputs changes.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

namespace {
// Above this count EmitTiled draws nothing at all, rather than part of the area.
constexpr int kMaxTiles = 4096;
}

void SpriteRenderer::Describe(TypeDescriber<SpriteRenderer>& d) {
  d.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("maskInteraction", &SpriteRenderer::maskInteraction)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size)
      .Field("material", &SpriteRenderer::material);
}

void SpriteRenderer::Emit(MeshBuilder& out) {
  if (!sprite || !sprite->texture) return;
  const Matrix4& m = transform().localToWorldMatrix();
  const Color& t = material.color;
  Color32 c = MeshBuilder::ToColor32({color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a});
  out.Begin(sprite->texture, material.blend());
  if (drawMode == SpriteDrawMode::Tiled) {
    EmitTiled(out, m, c);
  } else {
    EmitQuad(out, m, sprite->localBounds(), sprite->uvEdges(), c);
  }
}

bool SpriteRenderer::WorldBounds(Vector3& min, Vector3& max) {
  if (!sprite || !sprite->texture) return false;
  BoundsInputs inputs{&transform(),
                      transform().worldStamp().value(),
                      sprite->texture.get(),
                      sprite->localBounds(),
                      flipX,
                      flipY,
                      drawMode,
                      size};
  // Anything new that moves a corner must join BoundsInputs, or stale bounds are returned. The
  // result flag is cached with the box, so false is remembered too.
  if (!boundsKnown_ || !(inputs == boundsInputs_)) {
    boundsInputs_ = inputs;
    boundsAny_ = ComputeBounds(boundsMin_, boundsMax_);
    boundsKnown_ = true;
  }
  min = boundsMin_;
  max = boundsMax_;
  return boundsAny_;
}

bool SpriteRenderer::ComputeBounds(Vector3& min, Vector3& max) {
  // The corners below are those of the sprite's own rectangle, not of the tiled `size`, so the
  // base class finds the tiled bounds.
  if (drawMode == SpriteDrawMode::Tiled) return Renderer::WorldBounds(min, max);
  std::array<Vector3, 4> corners = Corners(transform().localToWorldMatrix(), sprite->localBounds());
  min = max = corners[0];
  for (const Vector3& p : corners) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  return true;
}

std::array<Vector3, 4> SpriteRenderer::Corners(const Matrix4& m, Rect local) const {
  float x0 = local.x, x1 = local.xMax(), y0 = local.y, y1 = local.yMax();
  // Mirrors about the pivot at x 0 and keeps x0 the left edge: -0.5 to 1.5 becomes -1.5 to 0.5.
  if (flipX) {
    float left = -x1;
    x1 = -x0;
    x0 = left;
  }
  if (flipY) {
    float bottom = -y1;
    y1 = -y0;
    y0 = bottom;
  }
  auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
  return {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
}

// uv holds the left, right, top and bottom texture edges of `local`.
void SpriteRenderer::EmitQuad(MeshBuilder& out, const Matrix4& m, Rect local, Vector4 uv,
                              Color32 c) const {
  std::array<Vector3, 4> corners = Corners(m, local);
  // With a flip the edge order swaps back, so texture left stays at the drawn left.
  float uL = flipX ? uv.y : uv.x, uR = flipX ? uv.x : uv.y;
  // Corners moves the rectangle but keeps its corner order, so the swapped texture edges are what
  // mirrors the picture: under flipY the drawn bottom samples the texture's top edge.
  float vB = flipY ? uv.z : uv.w, vT = flipY ? uv.w : uv.z;
  uint32_t a = out.AddVertex(corners[0], {uL, vB}, c);
  uint32_t b = out.AddVertex(corners[1], {uR, vB}, c);
  uint32_t d = out.AddVertex(corners[2], {uR, vT}, c);
  uint32_t e = out.AddVertex(corners[3], {uL, vT}, c);
  out.AddQuad(a, b, d, e);
}

void SpriteRenderer::EmitTiled(MeshBuilder& out, const Matrix4& m, Color32 c) const {
  Vector2 tile = sprite->size();
  if (tile.x <= 0 || tile.y <= 0 || size.x <= 0 || size.y <= 0) return;
  // The small allowance stops rounding from adding a sliver: 3.00005 tiles count as 3, while 2.5
  // also count as 3, with the last one cut to half.
  int columns = int(std::ceil(size.x / tile.x - 1e-4f));
  int rows = int(std::ceil(size.y / tile.y - 1e-4f));
  if (columns * rows > kMaxTiles) return;
  // The pivot divides the whole tiled area: with pivot 0.5 and width 4 the first column starts at
  // -2.
  Vector2 origin{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y};
  Vector4 uv = sprite->uvEdges();
  for (int row = 0; row < rows; ++row) {
    float h = std::min(tile.y, size.y - row * tile.y);
    for (int col = 0; col < columns; ++col) {
      float w = std::min(tile.x, size.x - col * tile.x);
      Rect local{origin.x + col * tile.x, origin.y + row * tile.y, w, h};
      // A cut tile shows the part of the sprite from its bottom-left corner.
      Vector4 part{uv.x, uv.x + (uv.y - uv.x) * (w / tile.x), uv.w - (uv.w - uv.z) * (h / tile.y),
                   uv.w};
      EmitQuad(out, m, local, part, c);
    }
  }
}

}  // namespace velbrook::engine
