/*
 * Switches the two control explanations on or off, the gamepad one by whether a gamepad is
 * connected at that moment.
 */
#include "game/menus/ControlsSettingsView.h"

#include "engine/core/loop/Input.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ControlsSettingsView::Describe(TypeDescriber<ControlsSettingsView>& d) {
  d.Base<SettingsViewBase>()
      .Field("TouchSoloControls", &ControlsSettingsView::TouchSoloControls)
      .Field("SwitchControls", &ControlsSettingsView::SwitchControls);
}

void ControlsSettingsView::OnStart() {
  ShowParts();
}

void ControlsSettingsView::OpenView() {
  // Checked again at each opening, since a gamepad may have come or gone since the start.
  ShowParts();
  SettingsViewBase::OpenView();
}

void ControlsSettingsView::ShowParts() {
  if (TouchSoloControls) TouchSoloControls->SetActive(true);
  if (SwitchControls) SwitchControls->SetActive(Input::gamepadConnected());
}

}  // namespace velbrook::hoistling
