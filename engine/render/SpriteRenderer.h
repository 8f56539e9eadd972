#pragma once

#include <array>

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/TweenTargets.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace velbrook::engine {

enum class SpriteDrawMode { Simple, Tiled };
VELBROOK_ENUM(SpriteDrawMode, Simple, Tiled)

// Draws a sprite at the object's pose. Flips mirror about the pivot. Tiled draws repeat the
// sprite at its own size over `size` (world units, placed by the pivot), cutting the last row
// and column; ground and water are drawn so.
class SpriteRenderer : public Renderer, public IColorTarget {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color;
  Color tweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size{1, 1};
  // Tints with its colour and blends by its shader; swapped to make a sprite stand out.
  Material material;

  SpriteMaskInteraction maskInteractionMode() const override { return maskInteraction; }
  void Emit(MeshBuilder& out) override;
  bool WorldBounds(Vector3& min, Vector3& max) override;

  static void Describe(TypeDescriber<SpriteRenderer>& d);

 private:
  // What the bounds depend on; while it stays the same the bounds are not computed again.
  struct BoundsInputs {
    const Transform* transform = nullptr;
    uint64_t worldVersion = 0;
    const Bitmap* texture = nullptr;
    Rect local;
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{0, 0};
    bool operator==(const BoundsInputs&) const = default;
  };
  bool ComputeBounds(Vector3& min, Vector3& max);
  BoundsInputs boundsInputs_;
  bool boundsKnown_ = false, boundsAny_ = false;
  Vector3 boundsMin_{0}, boundsMax_{0};
  // The corners of `local` in world space, flipped: bottom left, bottom right, top right, top left.
  std::array<Vector3, 4> Corners(const Matrix4& m, Rect local) const;
  void EmitQuad(MeshBuilder& out, const Matrix4& m, Rect local, Vector4 uv, Color32 c) const;
  void EmitTiled(MeshBuilder& out, const Matrix4& m, Color32 c) const;
};

}  // namespace velbrook::engine
