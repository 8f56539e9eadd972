#pragma once

#include "engine/core/TweenTargets.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// Fades, locks or lets clicks through a whole branch of a canvas. Nested groups multiply their
// alphas; any group that is not interactable (or does not block raycasts) holds for all below.
class CanvasGroup : public Behaviour, public IAlphaTarget {
 public:
  float alpha = 1;
  float tweenAlpha() const override { return alpha; }
  void SetTweenAlpha(float a) override { alpha = a; }
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Describe(TypeDescriber<CanvasGroup>& d);
};

// Clips the graphics below it to its rectangle on the screen (scroll view viewports).
class RectMask2D : public Behaviour {
 public:
  static void Describe(TypeDescriber<RectMask2D>& d);
};

}  // namespace velbrook::engine
