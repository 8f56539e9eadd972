#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "game/levels/FlippableLevelObject.h"

namespace velbrook::hoistling {

// A prop that swings up about its base and swings back down.
class FlipUpDownBasic : public FlippableLevelObject {
 public:
  Vector3 downEuler{160, 0, 0};
  Ease easingDown = Ease::InSine;
  Ease easingUp = Ease::OutBack;
  // World rotation when standing.
  Quaternion upRotation{1, 0, 0, 0};

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  static void Describe(TypeDescriber<FlipUpDownBasic>& d);
};

}  // namespace velbrook::hoistling
