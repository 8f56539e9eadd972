/*
 * Polls the keys of its bindings every frame and invokes the events of those just pressed;
 * bindings that share a key all fire, in list order.
 */
#include "game/devtools/KeyEvents.h"

#include "engine/core/loop/Input.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void KeyEvents::Binding::Describe(TypeDescriber<Binding>& d) {
  d.Field("key", &Binding::key).Field("onPressed", &Binding::onPressed);
}

void KeyEvents::Describe(TypeDescriber<KeyEvents>& d) {
  d.Base<Behaviour>().Field("bindings", &KeyEvents::bindings);
}

void KeyEvents::OnUpdate() {
  for (Binding& binding : bindings) {
    KeyCode key = KeyFromName(binding.key);
    // A name that gives KeyCode::None is passed over.
    if (key != KeyCode::None && Input::GetKeyDown(key)) binding.onPressed.Invoke();
  }
}

}  // namespace velbrook::hoistling
