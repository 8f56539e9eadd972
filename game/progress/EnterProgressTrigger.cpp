/*
 * Turns the first matching overlap into a single Trigger call and ignores later ones.
 */
#include "game/progress/EnterProgressTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void EnterProgressTrigger::Describe(TypeDescriber<EnterProgressTrigger>& d) {
  d.Base<ProgressTrigger>().Field("triggerTag", &EnterProgressTrigger::triggerTag);
}

void EnterProgressTrigger::OnTriggerStay(Collider2D& other) {
  if (!triggerActive_ || !other.gameObject().CompareTag(triggerTag)) return;
  // Stay events repeat while the overlap lasts, so the flag drops before anything else happens. A
  // collider without a rigidbody still fires.
  triggerActive_ = false;
  if (Rigidbody2D* body = other.attachedRigidbody()) body->SetSimulated(false);
  Trigger();
}

}  // namespace velbrook::hoistling
