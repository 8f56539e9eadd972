/*
 * Shows or hides the object in a single step, without tweens or sounds, and invokes an event on
 * each flip.
 */
#include "game/levels/flippable/FlipUpDownHide.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void FlipUpDownHide::Describe(TypeDescriber<FlipUpDownHide>& d) {
  d.Base<FlippableLevelObject>()
      .Field("startHidden", &FlipUpDownHide::startHidden)
      .Field("OnFlippedUp", &FlipUpDownHide::OnFlippedUp)
      .Field("OnFlippingDown", &FlipUpDownHide::OnFlippingDown);
}

void FlipUpDownHide::Init() {
  flippedUp = true;
  if (!enableFlipIn) return;
  SetShown(false);
  flippedUp = false;
}

void FlipUpDownHide::FlipUp() {
  if (!startHidden) SetShown(true);
  flippedUp = true;
  // Invoked with startHidden too, so listeners hear of the flip even when the object stays hidden.
  OnFlippedUp.Invoke();
}

void FlipUpDownHide::FlipDown() {
  // Comes before hiding, so listeners run before this flip makes the object inactive.
  OnFlippingDown.Invoke();
  SetShown(false);
  flippedUp = false;
}

}  // namespace velbrook::hoistling
