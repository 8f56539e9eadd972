/*
 * Sends a mouse that lies slowly enough in the area on a scripted run to a target, then raises the
 * progress trigger. The speed check repeats while the mouse stays inside, so one that drops in
 * fast is taken once it has slowed down. From then on the mouse is in the Animating state with its
 * body out of the simulation, until the walk's callback sets Standing and calls Trigger.
 */
#include "game/objects/MouseStandTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/CraneMovableMouse.h"
#include "game/objects/WalkToTarget.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MouseStandTrigger::Describe(TypeDescriber<MouseStandTrigger>& d) {
  d.Base<ProgressTrigger>()
      .Field("mouseTarget", &MouseStandTrigger::mouseTarget)
      .Field("maxMouseVelocity", &MouseStandTrigger::maxMouseVelocity)
      .Field("isActive", &MouseStandTrigger::isActive);
}

void MouseStandTrigger::OnTriggerStay(Collider2D& other) {
  if (!isActive || !mouseTarget || !other.gameObject().CompareTag("Mouse")) return;
  Rigidbody2D* body = other.attachedRigidbody();
  if (!body || glm::length(body->velocity()) > maxMouseVelocity) return;
  // Cleared before the walk starts, because further stay calls could otherwise begin a second walk
  // for the same mouse.
  isActive = false;
  Ref<CraneMovableMouse> mouse = body->GetComponent<CraneMovableMouse>();
  if (mouse) mouse->GoToMouseState(MouseState::Animating);
  body->SetSimulated(false);
  WalkSteps steps{"Mouse_Run_01", "mouse_tAnim_idle_1", true, 0.25f, 1 / 5.0f};
  WalkToTarget(body->transform(), mouse ? mouse->mouseAnimator.get() : nullptr,
               mouseTarget->position(), steps, *this, [this, mouse] {
                 if (mouse) mouse->GoToMouseState(MouseState::Standing);
                 Trigger();
               });
}

}  // namespace velbrook::hoistling
