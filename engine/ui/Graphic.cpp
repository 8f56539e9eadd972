/*
 * Gives every graphic a RectTransform and blends its own colour with a tint that fades over time.
 * CrossFadeColor sets up a fade, AdvanceTint moves it along, and DrawColor multiplies the result
 * in. A tintDuration_ of 0 means that no fade is running.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::engine {

void Graphic::Describe(TypeDescriber<Graphic>& d) {
  d.Base<Behaviour>()
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::OnCreate() {
  RectTransform::Ensure(gameObject());
}

RectTransform& Graphic::rectTransform() const {
  return RectTransform::Ensure(gameObject());
}

Canvas* Graphic::canvas() const {
  return Canvas::RootOf(gameObject());
}

void Graphic::CrossFadeColor(Color target, float duration) {
  if (duration <= 0) {
    // Also ends a running fade, and keeps AdvanceTint from dividing by zero.
    tint_ = tintFrom_ = tintTo_ = target;
    tintDuration_ = tintTime_ = 0;
    return;
  }
  // Starting from the current tint lets a new fade interrupt an old one without a jump.
  tintFrom_ = tint_;
  tintTo_ = target;
  tintTime_ = 0;
  tintDuration_ = duration;
}

void Graphic::AdvanceTint(float dt) {
  if (tintDuration_ <= 0) return;
  // Capping the time makes the last step land on the target: 0.09 + 0.02 in a 0.1 second fade
  // becomes 0.1, a fraction of exactly 1.
  tintTime_ = std::min(tintDuration_, tintTime_ + dt);
  tint_ = Color::Lerp(tintFrom_, tintTo_, tintTime_ / tintDuration_);
  if (tintTime_ >= tintDuration_) tintDuration_ = 0;
}

Color32 Graphic::DrawColor(float alpha) const {
  return MeshBuilder::ToColor32(
      {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha});
}

}  // namespace velbrook::engine
