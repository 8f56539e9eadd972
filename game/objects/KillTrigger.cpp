/*
 * Removes tagged objects that enter the trigger, either for good or by deactivating them so that
 * they can be switched on again.
 */
#include "game/objects/KillTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void KillTrigger::Describe(TypeDescriber<KillTrigger>& d) {
  d.Base<Behaviour>()
      .Field("killType", &KillTrigger::killType)
      .Field("triggerTag", &KillTrigger::triggerTag);
}

void KillTrigger::OnTriggerEnter(Collider2D& other) {
  GameObject& object = other.gameObject();
  // The tag is read from the collider's own object, so a tagged parent does not count.
  if (!object.CompareTag(triggerTag)) return;
  if (killType == KillType::Destroy) {
    Destroy(&object);
    return;
  }
  object.SetActive(false);
}

}  // namespace velbrook::hoistling
