#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/levels/FlippableLevelObject.h"

namespace velbrook::hoistling {

// Slides up into place from below and slides away again, without turning.
class FlippableMove : public FlippableLevelObject {
 public:
  Vector3 downPosition{0, -2, 0};
  Ease easingDownPos = Ease::Linear;
  Ease easingUpPos = Ease::Linear;
  Event<> OnFlippedUp;
  Event<> OnFlippingDown;
  // World position when standing.
  Vector3 upPosition{0, 0, 0};

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  static void Describe(TypeDescriber<FlippableMove>& d);
};

}  // namespace velbrook::hoistling
