/*
 * Takes the first tagged mouse that enters out of the simulation, hands it to WalkToTarget with a
 * digging animation, and raises the progress trigger from the callback. Clearing isActive up front
 * makes later entries do nothing.
 */
#include "game/objects/MouseWaterTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/CraneMovableMouse.h"
#include "game/objects/WalkToTarget.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MouseWaterTrigger::Describe(TypeDescriber<MouseWaterTrigger>& d) {
  d.Base<ProgressTrigger>()
      .Field("mouseTarget", &MouseWaterTrigger::mouseTarget)
      .Field("isActive", &MouseWaterTrigger::isActive);
}

void MouseWaterTrigger::OnTriggerEnter(Collider2D& other) {
  if (!isActive || !mouseTarget || !other.gameObject().CompareTag("Mouse")) return;
  isActive = false;
  Transform& character = other.gameObject().transform();
  Rigidbody2D* body = other.attachedRigidbody();
  if (body) body->SetSimulated(false);
  CraneMovableMouse* mouse = other.gameObject().GetComponentInParent<CraneMovableMouse>(true);
  WalkSteps steps{"mouse_tAnim_dig_up", "", false, 0.5f, 0.5f};
  // The tagged collider may sit on a child object, so the body's transform is preferred: moving
  // the child alone would leave the rest of the mouse behind.
  WalkToTarget(body ? body->transform() : character, mouse ? mouse->mouseAnimator.get() : nullptr,
               mouseTarget->position(), steps, *this, [this] { Trigger(); });
}

}  // namespace velbrook::hoistling
