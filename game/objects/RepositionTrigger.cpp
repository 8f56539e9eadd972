/*
 * Moves a tagged object to the target point and gives it the point's rotation. The object is
 * inactive and its body out of the simulation while it is moved.
 */
#include "game/objects/RepositionTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void RepositionTrigger::Describe(TypeDescriber<RepositionTrigger>& d) {
  d.Base<Behaviour>()
      .Field("triggerTag", &RepositionTrigger::triggerTag)
      .Field("targetPoint", &RepositionTrigger::targetPoint);
}

void RepositionTrigger::OnTriggerEnter(Collider2D& other) {
  if (!targetPoint || !other.gameObject().CompareTag(triggerTag)) return;
  Rigidbody2D* body = other.attachedRigidbody();
  // Remembered so that a body already out of the simulation is not switched on by the move.
  bool wasSimulated = body && body->simulated();
  if (wasSimulated) body->SetSimulated(false);
  // The body's object is moved when there is one, since the collider may belong to a child.
  GameObject& moved = body ? body->gameObject() : other.gameObject();
  moved.SetActive(false);
  moved.transform().SetPositionAndRotation(targetPoint->position(), targetPoint->rotation());
  moved.SetActive(true);
  if (wasSimulated) body->SetSimulated(true);
}

}  // namespace velbrook::hoistling
