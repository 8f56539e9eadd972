#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace velbrook::engine {

enum class ImageType { Simple, Filled };
VELBROOK_ENUM(ImageType, Simple, Filled)
enum class FillMethod { Horizontal, Vertical, Radial360 };
VELBROOK_ENUM(FillMethod, Horizontal, Vertical, Radial360)

// A sprite (or a plain colour without one) in its rectangle. Filled images show only a part:
// from the left (origin 0) or right (1) edge, the bottom (0) or top (1) edge, or a sweep about
// the centre starting at the bottom (0), right (1), top (2) or left (3), clockwise or not.
// In data the type is "imageType", as "type" names the component kind.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void EmitGraphic(MeshBuilder& out, float alpha, float canvasScale) override;
  static void Describe(TypeDescriber<Image>& d);

 private:
  Rect DrawRect() const;
  void EmitRadial(MeshBuilder& out, Rect r, float amount, Color32 c);
  uint32_t Corner(MeshBuilder& out, Rect r, Vector2 local, Color32 c);
};

}  // namespace velbrook::engine
