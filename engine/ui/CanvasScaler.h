#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
VELBROOK_ENUM(CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize)

// How big one canvas unit is on the screen. Scaling with the screen size compares the screen
// with the reference resolution: 0 matches the widths, 1 the heights, values between blend the
// two on a logarithmic scale.
class CanvasScaler : public Behaviour {
 public:
  CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;

  float ScaleFor(Vector2 screen) const;
  static void Describe(TypeDescriber<CanvasScaler>& d);
};

}  // namespace velbrook::engine
