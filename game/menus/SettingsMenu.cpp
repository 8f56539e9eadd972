/*
 * Keeps one page current: OpenView closes the old page, records the new one and shows it, while
 * the back button leads from a page to the root and from the root out of the menu. Init has to run
 * before the pages are used, as it passes them the main menu and wires the back button.
 */
#include "game/menus/SettingsMenu.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "game/menus/MainMenuBase.h"
#include "game/menus/ResetGameSettingsView.h"
#include "game/menus/SettingsViewBase.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SettingsMenu::Describe(TypeDescriber<SettingsMenu>& d) {
  d.Base<Behaviour>()
      .Field("menuObject", &SettingsMenu::menuObject)
      .Field("settingsView", &SettingsMenu::settingsView)
      .Field("audioView", &SettingsMenu::audioView)
      .Field("languageView", &SettingsMenu::languageView)
      .Field("controlsView", &SettingsMenu::controlsView)
      .Field("parentsView", &SettingsMenu::parentsView)
      .Field("creditsView", &SettingsMenu::creditsView)
      .Field("resetView", &SettingsMenu::resetView)
      .Field("backButton", &SettingsMenu::backButton)
      .Method("OpenSettings", &SettingsMenu::OpenSettings)
      .Method("CloseSettings", &SettingsMenu::CloseSettings)
      .Method("BackButtonPressed", &SettingsMenu::BackButtonPressed);
}

// Unset pages are skipped. The cast gives the list a single element type, as resetView is held by
// its derived class.
template <class F>
void SettingsMenu::ForEachView(F&& f) {
  for (SettingsViewBase* v :
       {settingsView.get(), audioView.get(), languageView.get(), controlsView.get(),
        parentsView.get(), creditsView.get(), static_cast<SettingsViewBase*>(resetView.get())})
    if (v) f(*v);
}

// The main menu initialises the menu when it starts; a menu placed without one does it itself.
void SettingsMenu::OnStart() {
  if (!InitSingleton()) return;
  if (!initDone) Init(MainMenuBase::Instance());
}

void SettingsMenu::Init(MainMenuBase* mainMenu) {
  if (initDone) return;
  initDone = true;
  mM = mainMenu;
  ForEachView([mainMenu](SettingsViewBase& v) { v.Init(mainMenu); });
  if (backButton) backButton->onClick.AddListener([this] { BackButtonPressed(); });
  // The menu starts hidden; an OnMenuClose set before Init is called here too.
  CloseSettings();
}

void SettingsMenu::OpenSettings() {
  if (menuObject) menuObject->SetActive(true);
  // CloseSettings hides only menuObject and leaves the last page active, so all pages are closed
  // and currentView cleared before the root opens.
  ForEachView([](SettingsViewBase& v) { v.CloseView(); });
  currentView = nullptr;
  OpenView(settingsView.get());
}

void SettingsMenu::CloseSettings() {
  if (menuObject) menuObject->SetActive(false);
  if (OnMenuClose) OnMenuClose();
}

bool SettingsMenu::IsSettingsMenuOpen() const {
  return menuObject && menuObject->activeSelf();
}

void SettingsMenu::OpenView(SettingsViewBase* newView) {
  if (!newView) return;
  // A page that is current but hidden still goes on to be opened again.
  if (newView == currentView.get() && newView->isOpen()) return;
  if (SettingsViewBase* old = currentView.get(); old && old != newView) old->CloseView();
  currentView = newView;
  newView->OpenView();
}

// Closing from the root goes through the main menu once it offers that; until then the menu
// closes itself.
void SettingsMenu::BackButtonPressed() {
  if (!IsSettingsMenuOpen()) return;
  // With no root view and no page opened both sides are null, so back still closes the menu.
  if (currentView.get() == settingsView.get()) {
    CloseSettings();
    return;
  }
  // The pop-up has to be answered first; back neither leaves the page nor dismisses it.
  if (currentView.get() == resetView.get() && resetView && resetView->IsPopupShown()) return;
  OpenView(settingsView.get());
}

}  // namespace velbrook::hoistling
