/*
 * Shows and hides a page by switching its own game object, whose active flag is the only record of
 * being open.
 */
#include "game/menus/SettingsViewBase.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/menus/MainMenuBase.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SettingsViewBase::Describe(TypeDescriber<SettingsViewBase>& d) {
  d.Base<Behaviour>()
      .Field("startSelectable", &SettingsViewBase::startSelectable)
      .Method("OpenView", &SettingsViewBase::OpenView)
      .Method("CloseView", &SettingsViewBase::CloseView);
}

void SettingsViewBase::Init(MainMenuBase* mainMenu) {
  // The first main menu stays; an override with its own wiring has to test initDone before calling
  // this, which sets it.
  if (initDone) return;
  initDone = true;
  mM = mainMenu;
}

void SettingsViewBase::OpenView() {
  gameObject().SetActive(true);
  EventSystem* events = EventSystem::current();
  if (events && startSelectable) events->SetSelectedGameObject(&startSelectable->gameObject());
}

void SettingsViewBase::CloseView() {
  gameObject().SetActive(false);
}

bool SettingsViewBase::isOpen() const {
  // Reads the page's own flag, so a page can count as open while a parent object is hidden.
  return gameObject().activeSelf();
}

}  // namespace velbrook::hoistling
