#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/object/Event.h"
#include "game/levels/flippable/FlippableLevelObject.h"

namespace velbrook::hoistling {

// Slides up into place from below and slides away again, without turning.
class FlippableMove : public FlippableLevelObject {
 public:
  engine::Vector3 downPosition{0, -2, 0};
  engine::Ease easingDownPos = engine::Ease::Linear;
  engine::Ease easingUpPos = engine::Ease::Linear;
  engine::Event<> OnFlippedUp;
  engine::Event<> OnFlippingDown;
  // World position when standing.
  engine::Vector3 upPosition{0, 0, 0};

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  static void Describe(engine::TypeDescriber<FlippableMove>& d);
};

}  // namespace velbrook::hoistling
