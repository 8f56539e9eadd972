/*
 * Works out how many screen pixels one canvas unit takes, either as a fixed factor or from the
 * ratio of the screen to the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void CanvasScaler::Describe(TypeDescriber<CanvasScaler>& d) {
  d.Base<Behaviour>()
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  // A size of zero or less has no usable ratio or logarithm, so the scale falls back to 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
    return 1;
  // For a 1600x600 screen and an 800x600 reference the logarithms are 1 and 0: match 0 gives 2,
  // match 1 gives 1, and 0.5 gives about 1.41.
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace velbrook::engine
