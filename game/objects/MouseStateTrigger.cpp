/*
 * Switches a tagged mouse to the configured state at the moment it enters the area.
 */
#include "game/objects/MouseStateTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/objects/CraneMovableMouse.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MouseStateTrigger::Describe(TypeDescriber<MouseStateTrigger>& d) {
  d.Base<Behaviour>().Field("mouseState", &MouseStateTrigger::mouseState);
}

void MouseStateTrigger::OnTriggerEnter(Collider2D& other) {
  if (!other.gameObject().CompareTag("Mouse")) return;
  // The component is looked up on the collider's own object, so a tagged collider without a
  // CraneMovableMouse beside it has no effect.
  if (auto* mouse = other.gameObject().GetComponent<CraneMovableMouse>())
    mouse->GoToMouseState(mouseState);
}

}  // namespace velbrook::hoistling
