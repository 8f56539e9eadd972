#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

enum class AspectMode { None, FitInParent, EnvelopeParent };
VELBROOK_ENUM(AspectMode, None, FitInParent, EnvelopeParent)

// Keeps its rectangle at `aspectRatio` (width over height), centred in the parent's: inside it
// (FitInParent) or covering it (EnvelopeParent), so a backdrop fills every screen shape without
// being stretched. Runs late in the frame, before the canvases lay out and draw.
class AspectRatioFitter : public Behaviour {
 public:
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;

  void OnEnable() override { Fit(); }
  void OnLateUpdate() override { Fit(); }
  void Fit();
  static void Describe(TypeDescriber<AspectRatioFitter>& d);
};

}  // namespace velbrook::engine
