#pragma once

#include "engine/core/object/Event.h"
#include "game/levels/flippable/FlippableLevelObject.h"

namespace velbrook::hoistling {

// Appears and disappears at once, with events for whatever should happen then.
class FlipUpDownHide : public FlippableLevelObject {
 public:
  // Counts as standing after the flip in, but stays hidden.
  bool startHidden = false;
  engine::Event<> OnFlippedUp;
  engine::Event<> OnFlippingDown;

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  static void Describe(engine::TypeDescriber<FlipUpDownHide>& d);
};

}  // namespace velbrook::hoistling
