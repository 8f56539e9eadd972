#include "game/objects/BoatStopper.h"

#include "engine/core/reflection/Reflection.h"
#include "game/objects/BoatMover.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void BoatStopper::Describe(TypeDescriber<BoatStopper>& d) {
  d.Base<Behaviour>().Field("bM", &BoatStopper::bM);
}

void BoatStopper::Setup(BoatMover* boatMover) {
  bM = boatMover;
}

// Destroying a component disables it first, so this covers both.
void BoatStopper::OnDisable() {
  if (!bM) return;
  BoatMover* boat = bM.get();
  bM = nullptr;
  boat->CollisionRemoved(this);
}

}  // namespace velbrook::hoistling
