/*
 * Counts tagged objects that enter, hides each one, and calls the base class's Trigger once enough
 * have come.
 */
#include "game/objects/MagneticTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/SFXSoundList.h"
#include "game/objects/BreakableVisuals.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MagneticTrigger::Describe(TypeDescriber<MagneticTrigger>& d) {
  d.Base<ProgressTrigger>()
      .Field("triggerTag", &MagneticTrigger::triggerTag)
      .Field("amount", &MagneticTrigger::amount)
      .Field("triggerSound", &MagneticTrigger::triggerSound);
}

void MagneticTrigger::OnTriggerEnter(Collider2D& other) {
  if (!other.gameObject().CompareTag(triggerTag)) return;
  // The tag is checked on the collider's object, but the body's object is hidden, so a crate with
  // its collider on a child vanishes whole.
  Rigidbody2D* body = other.attachedRigidbody();
  (body ? body->gameObject() : other.gameObject()).SetActive(false);
  // With amount 3, the third crate fires Trigger.
  ++triggered;
  BreakableVisuals::PlaySound(triggerSound);
  // Firing again would complete its step again: replay its cutscenes, load the next level twice.
  if (triggered >= amount && !TriggerDone) Trigger();
}

}  // namespace velbrook::hoistling
