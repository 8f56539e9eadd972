/*
 * Calls Trigger when a collider tagged PuzzleCrate leaves, until TriggerDone is set.
 */
#include "game/objects/CrateRemove.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CrateRemove::Describe(TypeDescriber<CrateRemove>& d) {
  d.Base<ProgressTrigger>().Field("connectedWhenMovedOut", &CrateRemove::connectedWhenMovedOut);
}

void CrateRemove::OnTriggerExit(Collider2D& other) {
  if (TriggerDone || !other.gameObject().CompareTag("PuzzleCrate")) return;
  auto* crate = other.GetComponentInParent<CraneMovableObject>();
  // In this mode an exiting crate that is still available is ignored, but an exit with no
  // CraneMovableObject found still counts.
  if (connectedWhenMovedOut && crate && crate->IsAvailable()) return;
  Trigger();
}

}  // namespace velbrook::hoistling
