#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "game/levels/flippable/FlippableLevelObject.h"

namespace velbrook::hoistling {

// A prop that swings up and rises into place at the same time.
class FlipUpDownMove : public FlippableLevelObject {
 public:
  engine::Vector3 downEuler{160, 0, 0};
  engine::Vector3 downPosition{0, -2, 0};
  engine::Ease easing = engine::Ease::Linear;
  // World pose when standing.
  engine::Quaternion upRotation{1, 0, 0, 0};
  engine::Vector3 upPosition{0, 0, 0};

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  static void Describe(engine::TypeDescriber<FlipUpDownMove>& d);
};

}  // namespace velbrook::hoistling
