#pragma once

#include "engine/core/Math.h"
#include "engine/core/TweenTargets.h"
#include "engine/core/object/Behaviour.h"
#include "engine/render/DrawList.h"

namespace velbrook::engine {

class Canvas;
class RectTransform;
template <class T>
class TypeDescriber;

// Something a canvas draws in its rectangle. Its colour is multiplied by a tint that controls
// (buttons) fade, and by the alphas of the canvas groups above it; the product is clamped to
// 0..1 only when drawn, so tints above 1 brighten up to white.
class Graphic : public Behaviour, public IColorTarget {
 public:
  Color color;
  Color tweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  // The root canvas it is drawn by, or null.
  Canvas* canvas() const;
  // Fades the tint to `target` over `duration` seconds of unscaled time (at once for 0).
  void CrossFadeColor(Color target, float duration);
  Color tint() const { return tint_; }

  void OnCreate() override;
  // Adds its triangles in screen pixels.
  virtual void EmitGraphic(MeshBuilder& out, float alpha, float canvasScale) = 0;
  void AdvanceTint(float dt);

  static void Describe(TypeDescriber<Graphic>& d);

 protected:
  Color32 DrawColor(float alpha) const;

 private:
  Color tint_ = Color::White();
  Color tintFrom_ = Color::White();
  Color tintTo_ = Color::White();
  float tintTime_ = 0;
  float tintDuration_ = 0;
};

}  // namespace velbrook::engine
