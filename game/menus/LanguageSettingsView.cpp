/*
 * Lets the player change the language from a settings page. Init wires each button's press to
 * ChangeLanguage and its selection to ButtonSelected, and OpenView puts the starting selection on
 * the language in use. Both handlers silence speakSource and the AudioManager's speech before they
 * talk, so two languages are not heard at once.
 */
#include "game/menus/LanguageSettingsView.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Input.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/menus/LanguageManager.h"
#include "game/menus/SelectedLook.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LanguageButton::Describe(TypeDescriber<LanguageButton>& d) {
  d.Field("language", &LanguageButton::language)
      .Field("button", &LanguageButton::button)
      .Field("selectSpeak", &LanguageButton::selectSpeak);
}

void LanguageSettingsView::Describe(TypeDescriber<LanguageSettingsView>& d) {
  d.Base<SettingsViewBase>()
      .Field("LanguageButtons", &LanguageSettingsView::LanguageButtons)
      .Field("confirmLanguageSpeak", &LanguageSettingsView::confirmLanguageSpeak)
      .Field("speakSource", &LanguageSettingsView::speakSource)
      .Method("ButtonSelected", &LanguageSettingsView::ButtonSelected);
}

// Wired when the menu starts, while the page is still hidden, so its first press counts.
void LanguageSettingsView::Init(MainMenuBase* mainMenu) {
  if (initDone) return;
  SettingsViewBase::Init(mainMenu);
  for (const LanguageButton& entry : LanguageButtons) {
    Button* button = entry.button.get();
    if (!button) continue;
    SystemLanguage language = entry.language;
    // Button and language are captured by value, because entry is only a reference that ends with
    // the loop.
    button->onClick.AddListener([this, button, language] {
      startSelectable = button;
      ChangeLanguage(language);
    });
    if (auto* look = button->gameObject().GetComponent<SelectedLook>())
      look->OnSelected.AddListener([this, button] { ButtonSelected(button); });
  }
}

void LanguageSettingsView::OpenView() {
  for (const LanguageButton& entry : LanguageButtons) {
    if (entry.language != LanguageManager::Language() || !entry.button) continue;
    // Set before the base class opens the page; with no matching button, startSelectable keeps its
    // earlier value.
    startSelectable = entry.button.get();
    break;
  }
  SettingsViewBase::OpenView();
}

void LanguageSettingsView::ChangeLanguage(SystemLanguage language) {
  LanguageManager::PlayerSetLanguage(language);
  double now = Time::timeAsDouble();
  // The language is already switched above; only the spoken answer is held back when the same
  // language is pressed again within a second. Skipped presses leave _lastClickTime alone: after
  // speech at 0 s, a press at 0.6 s is silent and one at 1.1 s speaks.
  if (language == _lastLanguage && now - _lastClickTime < 1) return;
  if (speakSource) speakSource->Stop();
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopAllSpeaks();
    audio->PlaySpeak(confirmLanguageSpeak.get());
  }
  _lastLanguage = language;
  _lastClickTime = now;
}

void LanguageSettingsView::ButtonSelected(Button* button) {
  // With a finger on the screen the press itself brings speech, so the name is left out.
  if (Input::touchCount() > 0) return;
  for (const LanguageButton& entry : LanguageButtons) {
    if (entry.button.get() != button || !entry.selectSpeak) continue;
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSpeaks();
    if (speakSource) {
      speakSource->Stop();
      speakSource->PlayOneShot(entry.selectSpeak);
    }
    return;
  }
}

}  // namespace velbrook::hoistling
