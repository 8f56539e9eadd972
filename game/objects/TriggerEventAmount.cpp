/*
 * Collects the different tagged colliders that enter, and when there are `triggerAmount` of them
 * switches its own collider off and raises the event. Nothing is taken out of the list on leaving,
 * so they need not be inside at the same time.
 */
#include "game/objects/TriggerEventAmount.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void TriggerEventAmount::Describe(TypeDescriber<TriggerEventAmount>& d) {
  d.Base<Behaviour>()
      .Field("triggerTag", &TriggerEventAmount::triggerTag)
      .Field("triggerAmount", &TriggerEventAmount::triggerAmount)
      .Field("OnEnter", &TriggerEventAmount::OnEnter);
}

bool TriggerEventAmount::Counted(Collider2D& other) const {
  for (const auto& c : triggerObjects)
    if (c.get() == &other) return true;
  return false;
}

void TriggerEventAmount::OnTriggerEnter(Collider2D& other) {
  if (triggerTag.empty() || OnEnter.listenerCount() + OnEnter.persistentCount() == 0) return;
  // A collider that goes out and comes back is already in the list and does not count twice.
  if (!other.gameObject().CompareTag(triggerTag) || Counted(other)) return;
  Rigidbody2D* body = other.attachedRigidbody();
  if (!body || !body->simulated()) return;
  // Reached only while the event has listeners; earlier entries are not recorded.
  triggerObjects.emplace_back(&other);
  if (static_cast<int>(triggerObjects.size()) < triggerAmount) return;
  if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
  OnEnter.Invoke();
}

}  // namespace velbrook::hoistling
