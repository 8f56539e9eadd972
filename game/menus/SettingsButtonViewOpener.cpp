/*
 * Links a button to the SettingsMenu: a click starts a routine that waits briefly and then hands
 * viewToOpen to the menu. The listener stays from OnStart to OnDestroy, so disabling the component
 * does not take it off.
 */
#include "game/menus/SettingsButtonViewOpener.h"

#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "game/menus/SelectedLook.h"
#include "game/menus/SettingsMenu.h"
#include "game/menus/SettingsViewBase.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SettingsButtonViewOpener::Describe(TypeDescriber<SettingsButtonViewOpener>& d) {
  d.Base<Behaviour>()
      .Field("viewToOpen", &SettingsButtonViewOpener::viewToOpen)
      .Field("selectedLook", &SettingsButtonViewOpener::selectedLook)
      .Field("button", &SettingsButtonViewOpener::button);
}

void SettingsButtonViewOpener::OnStart() {
  if (!button) return;
  // The delay is worked out at click time: DelaySeconds of 2 gives 0.5 s, one step of
  // SelectedLook's click effect.
  clickToken_ = button->onClick.AddListener(
      [this] { StartRoutine(Open(selectedLook ? selectedLook->DelaySeconds * 0.25f : 0)); });
}

void SettingsButtonViewOpener::OnDestroy() {
  if (clickToken_ && button) button->onClick.RemoveListener(clickToken_);
}

Routine SettingsButtonViewOpener::Open(float seconds) {
  if (seconds > 0) co_await wait::Seconds(seconds);
  if (SettingsMenu* menu = SettingsMenu::Instance()) menu->OpenView(viewToOpen.get());
}

}  // namespace velbrook::hoistling
