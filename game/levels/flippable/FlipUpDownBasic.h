#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "game/levels/flippable/FlippableLevelObject.h"

namespace velbrook::hoistling {

// A prop that swings up about its base and swings back down.
class FlipUpDownBasic : public FlippableLevelObject {
 public:
  engine::Vector3 downEuler{160, 0, 0};
  engine::Ease easingDown = engine::Ease::InSine;
  engine::Ease easingUp = engine::Ease::OutBack;
  // World rotation when standing.
  engine::Quaternion upRotation{1, 0, 0, 0};

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  static void Describe(engine::TypeDescriber<FlipUpDownBasic>& d);
};

}  // namespace velbrook::hoistling
