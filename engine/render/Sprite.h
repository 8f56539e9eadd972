#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/files/Asset.h"
#include "engine/render/Bitmap.h"

namespace velbrook::engine {

// A rectangle of an atlas page with a pivot and a pixel density.
//
// Asset paths name "ATLAS/SPRITE": "asset:game/crate" is the sprite "crate" of the atlas built
// from content/art/game/ (generated/atlases/game.json and its pages). A path that names no
// sprite gives the magenta and black placeholder; the problem is logged once per path.
class Sprite : public Asset {
 public:
  std::shared_ptr<Bitmap> texture;
  // Pixels from the page's top left.
  Rect rect;
  // Normalised, (0, 0) at the sprite's bottom left.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  bool isPlaceholder = false;

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Bitmap> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit);
  // The same sprite object every time.
  static std::shared_ptr<Sprite> Placeholder();
  // Through the asset database, so scene fields and code share one copy.
  static std::shared_ptr<Sprite> Load(const std::string& path);
  // How this kind is loaded (and checked by --validate); its folder's module calls this.
  static void RegisterLoading();

  // In world units.
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // The sprite's rectangle in its own space, the pivot at the origin.
  Rect localBounds() const;
  // Texture coordinates 0..1 of the rectangle's left, right, top and bottom edges.
  Vector4 uvEdges() const;
  // Alpha at a point of the sprite given in normalised coordinates from its bottom left.
  uint8_t AlphaAtNormalized(Vector2 uv) const;
};

}  // namespace velbrook::engine
