/*
 * Enables and disables a list of colliders at the flips, with one flag for each direction. With
 * deactivateOnFlipIn they are off from Init until FlipUp; enableFlipIn isn't consulted, so they
 * wait for FlipUp even in an object that starts standing.
 */
#include "game/levels/flippable/FlippableDeactivator.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void FlippableDeactivator::Describe(TypeDescriber<FlippableDeactivator>& d) {
  d.Base<FlippableLevelObject>()
      .Field("colliders", &FlippableDeactivator::colliders)
      .Field("deactivateOnFlipIn", &FlippableDeactivator::deactivateOnFlipIn)
      .Field("deactivateOnFlipOut", &FlippableDeactivator::deactivateOnFlipOut);
}

void FlippableDeactivator::Init() {
  if (deactivateOnFlipIn) SetCollidersEnabled(false);
}

void FlippableDeactivator::FlipUp() {
  // With the flag unset, flipping up leaves the colliders as they are.
  if (deactivateOnFlipIn) SetCollidersEnabled(true);
}

void FlippableDeactivator::FlipDown() {
  if (deactivateOnFlipOut) SetCollidersEnabled(false);
}

void FlippableDeactivator::SetCollidersEnabled(bool enabled) {
  for (const Ref<Collider2D>& collider : colliders) {
    // Empty entries in the list are skipped.
    if (collider) collider->SetEnabled(enabled);
  }
}

}  // namespace velbrook::hoistling
