/*
 * Handles a button's activation: pointer clicks and submits both end in Press, which notifies the
 * current event system's listeners before the button's own onClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/ui/EventSystem.h"

namespace velbrook::engine {

void Button::Describe(TypeDescriber<Button>& d) {
  d.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::Press() {
  if (!IsInteractable()) return;
  if (EventSystem* events = EventSystem::current()) events->buttonPressed.Invoke(this);
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  Press();
}

}  // namespace velbrook::engine
