/*
 * Turns a button click into a delayed ClickEvents: OnEnable reads the look's delay and adds the
 * listener, and each click starts a Raise routine with the delay held at that moment.
 */
#include "game/menus/SelectedButtonClicker.h"

#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "game/menus/SelectedLook.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SelectedButtonClicker::Describe(TypeDescriber<SelectedButtonClicker>& d) {
  d.Base<Behaviour>()
      .Field("ClickEvents", &SelectedButtonClicker::ClickEvents)
      .Field("button", &SelectedButtonClicker::button)
      .Field("selectedLook", &SelectedButtonClicker::selectedLook)
      .Method("DoHeldDownAction", &SelectedButtonClicker::DoHeldDownAction);
}

void SelectedButtonClicker::OnEnable() {
  // Read again on each enabling, so the zero set by DoHeldDownAction lasts only until then.
  delay_ = selectedLook ? selectedLook->DelaySeconds : 0;
  if (!button) return;
  clickToken_ = button->onClick.AddListener([this] { StartRoutine(Raise(delay_)); });
}

// Only its own listener goes: the button's other listeners (scene-wired or added by the look)
// belong to others.
void SelectedButtonClicker::OnDisable() {
  if (clickToken_ && button) button->onClick.RemoveListener(clickToken_);
  // Zero means no listener, so a repeated disable removes nothing.
  clickToken_ = 0;
}

Routine SelectedButtonClicker::Raise(float seconds) {
  if (seconds > 0) co_await wait::Seconds(seconds);
  ClickEvents.Invoke();
}

}  // namespace velbrook::hoistling
