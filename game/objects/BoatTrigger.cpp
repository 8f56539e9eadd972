/*
 * Passes the BoatStopper of a tagged collider that enters the trigger on to the boat, which then
 * halts.
 */
#include "game/objects/BoatTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/objects/BoatMover.h"
#include "game/objects/BoatStopper.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void BoatTrigger::Describe(TypeDescriber<BoatTrigger>& d) {
  d.Base<Behaviour>()
      .Field("boatMover", &BoatTrigger::boatMover)
      .Field("triggerTag", &BoatTrigger::triggerTag);
}

void BoatTrigger::OnTriggerEnter(Collider2D& other) {
  if (!boatMover || !other.gameObject().CompareTag(triggerTag)) return;
  // A tagged object without a BoatStopper is passed over. Leaving the trigger is not reported; the
  // stopper itself tells the boat when it is disabled.
  if (auto* stopper = other.GetComponent<BoatStopper>()) boatMover->Collision(stopper);
}

}  // namespace velbrook::hoistling
