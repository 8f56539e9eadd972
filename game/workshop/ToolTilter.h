#pragma once

#include "engine/core/Curve.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Transform;
}

namespace velbrook::hoistling {

// Tilts a held tool by its height, so it leans over the build as it comes down.
class ToolTilter : public engine::Behaviour {
 public:
  float maxY = 0;
  float minY = 0;
  engine::AnimationCurve tiltCurve;
  engine::Ref<engine::Transform> tiltTrans;
  bool updateTilt = true;

  void Active(bool state) { updateTilt = state; }
  void OnLateUpdate() override;

  static void Describe(engine::TypeDescriber<ToolTilter>& d);
};

}  // namespace velbrook::hoistling
