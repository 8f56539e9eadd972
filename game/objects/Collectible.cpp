/*
 * Checks on creation whether its collectible is already saved and, if so, removes the listed
 * things and, with destroySelf, its own object.
 */
#include "game/objects/Collectible.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void Collectible::Describe(TypeDescriber<Collectible>& d) {
  d.Base<Behaviour>()
      .Field("CollectibleName", &Collectible::CollectibleName)
      .Field("thingsToDestroy", &Collectible::thingsToDestroy)
      .Field("destroySelf", &Collectible::destroySelf)
      .Method("Collect", &Collectible::Collect);
}

void Collectible::OnCreate() {
  if (!GameProgressManager::HasCollectibe(CollectibleName)) return;
  for (const Ref<GameObject>& thing : thingsToDestroy) {
    if (thing) Destroy(thing.get());
  }
  thingsToDestroy.clear();
  if (destroySelf) Destroy(&gameObject());
}

// Only saves the name. Nothing is removed here; the removal happens when an object with this name
// is next created.
void Collectible::Collect() {
  GameProgressManager::SaveCollectible(CollectibleName);
}

}  // namespace velbrook::hoistling
