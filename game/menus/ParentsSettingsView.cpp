/*
 * Refreshes the page's two parts on start and before each opening, so they match the gamepad state
 * of that moment.
 */
#include "game/menus/ParentsSettingsView.h"

#include "engine/core/loop/Input.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ParentsSettingsView::Describe(TypeDescriber<ParentsSettingsView>& d) {
  d.Base<SettingsViewBase>()
      .Field("touchPart", &ParentsSettingsView::touchPart)
      .Field("switchPart", &ParentsSettingsView::switchPart);
}

void ParentsSettingsView::OnStart() {
  ShowParts();
}

void ParentsSettingsView::OpenView() {
  ShowParts();
  SettingsViewBase::OpenView();
}

void ParentsSettingsView::ShowParts() {
  if (touchPart) touchPart->SetActive(true);
  // Not polled: a gamepad plugged in while the page is open shows at the next opening.
  if (switchPart) switchPart->SetActive(Input::gamepadConnected());
}

}  // namespace velbrook::hoistling
