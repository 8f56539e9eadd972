#include "game/menus/ResetGameSettingsView.h"

#include "engine/core/files/Log.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/menus/LanguageManager.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ResetGameSettingsView::Describe(TypeDescriber<ResetGameSettingsView>& d) {
  d.Base<SettingsViewBase>()
      .Field("ResetButton", &ResetGameSettingsView::ResetButton)
      .Field("ResetPopup", &ResetGameSettingsView::ResetPopup)
      .Field("ConfirmButton", &ResetGameSettingsView::ConfirmButton)
      .Field("CancelButton", &ResetGameSettingsView::CancelButton)
      .Method("ShowPopup", &ResetGameSettingsView::ShowPopup)
      .Method("HidePopup", &ResetGameSettingsView::HidePopup)
      .Method("ConfirmReset", &ResetGameSettingsView::ConfirmReset);
}

// Wired when the menu starts, while the page is still hidden, so its first press counts.
void ResetGameSettingsView::Init(MainMenuBase* mainMenu) {
  if (initDone) return;
  SettingsViewBase::Init(mainMenu);
  if (ResetButton) ResetButton->onClick.AddListener([this] { ShowPopup(); });
  if (ConfirmButton) ConfirmButton->onClick.AddListener([this] { ConfirmReset(); });
  if (CancelButton) CancelButton->onClick.AddListener([this] { HidePopup(); });
}

void ResetGameSettingsView::OpenView() {
  HidePopup();
  SettingsViewBase::OpenView();
}

bool ResetGameSettingsView::IsPopupShown() const {
  return ResetPopup && ResetPopup->activeSelf();
}

// The pop-up asks with "no" selected, so a stray Return or A press never wipes anything; the
// reset button under it stays out of the way of keys and pads.
void ResetGameSettingsView::ShowPopup() {
  if (!ResetPopup) return;
  ResetPopup->SetActive(true);
  if (ResetButton) ResetButton->SetInteractable(false);
  EventSystem* events = EventSystem::current();
  if (events && CancelButton) events->SetSelectedGameObject(&CancelButton->gameObject());
}

void ResetGameSettingsView::HidePopup() {
  if (ResetPopup) ResetPopup->SetActive(false);
  if (ResetButton) ResetButton->SetInteractable(true);
  EventSystem* events = EventSystem::current();
  if (events && ResetButton && isOpen()) events->SetSelectedGameObject(&ResetButton->gameObject());
}

void ResetGameSettingsView::ConfirmReset() {
  if (!IsPopupShown()) return;
  Log::Info("Resetting all progress");
  LanguageManager::ClearLanguage();
  GameProgressManager::ClearEverything();
}

}  // namespace velbrook::hoistling
