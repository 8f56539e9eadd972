/*
 * Sets its object active or inactive once, on creation, from the saved state of a collectible;
 * collecting it later does not switch the object.
 */
#include "game/objects/CollectibleToggle.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CollectibleToggle::Describe(TypeDescriber<CollectibleToggle>& d) {
  d.Base<Behaviour>()
      .Field("CollectibleName", &CollectibleToggle::CollectibleName)
      .Field("collectedMeansOff", &CollectibleToggle::collectedMeansOff);
}

void CollectibleToggle::OnCreate() {
  bool collected = GameProgressManager::HasCollectibe(CollectibleName);
  // The inequality flips the result when collectedMeansOff is set: collected with the flag gives
  // false, not collected with the flag gives true.
  gameObject().SetActive(collected != collectedMeansOff);
}

}  // namespace velbrook::hoistling
