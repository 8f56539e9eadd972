/*
 * Passes both enter and exit through Raise(), which invokes the event only if the tag, the
 * listeners, the simulation and the cooldown all allow it. The two events share the cooldown and
 * the one-time switch: an exit soon after an enter can be dropped.
 */
#include "game/objects/TriggerEvent.h"

#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
bool HasListeners(const Event<>& e) {
  return e.listenerCount() + e.persistentCount() > 0;
}

bool Simulated(Collider2D& other) {
  Rigidbody2D* body = other.attachedRigidbody();
  return body && body->simulated();
}
}  // namespace

void TriggerEvent::Describe(TypeDescriber<TriggerEvent>& d) {
  d.Base<Behaviour>()
      .Field("tag", &TriggerEvent::tag)
      .Field("OnEnter", &TriggerEvent::OnEnter)
      .Field("OnExit", &TriggerEvent::OnExit)
      .Field("onlyTriggerOnce", &TriggerEvent::onlyTriggerOnce)
      .Field("cooldown", &TriggerEvent::cooldown);
}

void TriggerEvent::OnTriggerEnter(Collider2D& other) {
  Raise(other, OnEnter);
}

void TriggerEvent::OnTriggerExit(Collider2D& other) {
  Raise(other, OnExit);
}

// A true answer also starts the next cooldown, so this has to be the last check made. With
// cooldown 2, an event at time 10 blocks others up to and including 12.
bool TriggerEvent::CooledDown() {
  if (cooldown <= 0) return true;
  if (Time::time() <= nextTriggerTime) return false;
  nextTriggerTime = Time::time() + cooldown;
  return true;
}

void TriggerEvent::Raise(Collider2D& other, Event<>& event) {
  if (tag.empty() || !HasListeners(event) || !other.gameObject().CompareTag(tag)) return;
  if (!Simulated(other) || !CooledDown()) return;
  // Switched off before the event, so a listener that enables the collider again has the last
  // word.
  if (onlyTriggerOnce)
    if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
  event.Invoke();
}

}  // namespace velbrook::hoistling
