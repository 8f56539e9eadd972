/*
 * Runs the language screen: it moves a highlight between the flags, speaks their names, and takes
 * one choice. The stick, the A button and selection events all act on languageIndex, with
 * SelectButton keeping flags, event system and index in step. Choose sets done, which ends further
 * input, applies the language, and after a second AfterChoice fades out and hands over to the
 * menu.
 */
#include "game/menus/LanguageSelectorController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/core/MenuHooks.h"
#include "game/core/StaticLoader.h"
#include "game/core/TransitionController.h"
#include "game/input/SwitchControls.h"
#include "game/levels/LevelLoader.h"
#include "game/menus/LanguageManager.h"
#include "game/menus/LanguageSelector.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
TransitionController* Transition() {
  LevelLoader* loader = LevelLoader::Instance();
  return loader ? loader->transitionController.get() : nullptr;
}
}  // namespace

void LanguageSelectorController::Describe(TypeDescriber<LanguageSelectorController>& d) {
  d.Base<Behaviour>()
      .Field("languageSelectors", &LanguageSelectorController::languageSelectors)
      .Field("startZoomTarget", &LanguageSelectorController::startZoomTarget)
      .Field("menuCam", &LanguageSelectorController::menuCam)
      .Field("confirmLanguageSpeak", &LanguageSelectorController::confirmLanguageSpeak)
      .Field("selectLanguageDK", &LanguageSelectorController::selectLanguageDK)
      .Field("selectLanguageEN", &LanguageSelectorController::selectLanguageEN)
      .Field("selectLanguageFR", &LanguageSelectorController::selectLanguageFR)
      .Method("OnLeft", &LanguageSelectorController::OnLeft)
      .Method("OnRight", &LanguageSelectorController::OnRight)
      .Method("OnSelectLanguage", &LanguageSelectorController::OnSelectLanguage)
      .Method("SelectDk", &LanguageSelectorController::SelectDk)
      .Method("SelectEn", &LanguageSelectorController::SelectEn)
      .Method("SelectFr", &LanguageSelectorController::SelectFr);
}

void LanguageSelectorController::OnStart() {
  if (SwitchControls* pad = SwitchControls::Instance()) {
    auto bind = [this](Event<>& e, void (LanguageSelectorController::*call)()) {
      // The event is kept beside its token so that OnDestroy can remove the listener, which holds
      // a bare pointer to this object.
      padTokens_.emplace_back(&e, e.AddListener([this, call] { (this->*call)(); }));
    };
    bind(pad->L_STICK_LEFT_pressed, &LanguageSelectorController::OnLeft);
    bind(pad->L_STICK_RIGHT_pressed, &LanguageSelectorController::OnRight);
    bind(pad->A_pressed, &LanguageSelectorController::OnSelectLanguage);
  }
  // The first flag is highlighted silently; names are spoken only when the highlight moves.
  SelectButton(0, false);
  if (SceneManager::Get().GetSceneByName("GameIntro")) StaticLoader::UnloadScene("GameIntro");
  if (TransitionController* t = Transition()) {
    Vector3 target = startZoomTarget ? startZoomTarget->position() : Vector3(0, 0, 0);
    t->FadeIntoScene(nullptr, target, menuCam ? menuCam.get() : Camera::main());
  }
}

void LanguageSelectorController::OnDestroy() {
  // The hub lives in a static scene and outlasts this screen.
  if (SwitchControls::Instance())
    for (auto& [event, token] : padTokens_) event->RemoveListener(token);
  // If the hub is already gone, the stored event pointers are dropped without being followed.
  padTokens_.clear();
}

void LanguageSelectorController::SelectButton(int index, bool playSpeak) {
  if (index < 0 || index >= static_cast<int>(languageSelectors.size())) return;
  // Set before the event system is told, because that may call OnSelect on the flag;
  // SelectorSelected then finds the index already current and does not select or speak again.
  languageIndex = index;
  for (const auto& s : languageSelectors)
    if (s) s->SetSelected(false);
  LanguageSelector* selected = languageSelectors[index].get();
  if (!selected) return;
  selected->SetSelected(true);
  if (EventSystem* events = EventSystem::current())
    events->SetSelectedGameObject(&selected->gameObject());
  if (playSpeak) SayName(selected->language);
}

void LanguageSelectorController::SayName(SystemLanguage language) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  // Cuts off the previous name, so quick steps do not talk over each other.
  audio->StopAllSpeaks();
  // Any language other than Danish and English gets the French clip.
  std::shared_ptr<AudioClip> clip = language == SystemLanguage::Danish    ? selectLanguageDK
                                    : language == SystemLanguage::English ? selectLanguageEN
                                                                          : selectLanguageFR;
  if (clip) audio->PlayOneShot(clip, 1, audio->sfxGroup, 1);
}

void LanguageSelectorController::SelectorSelected(const LanguageSelector& selector) {
  // Once a choice is made, moving the selection must not interrupt the confirming line.
  if (done) return;
  for (size_t i = 0; i < languageSelectors.size(); ++i) {
    if (languageSelectors[i].get() != &selector) continue;
    if (static_cast<int>(i) != languageIndex) SelectButton(static_cast<int>(i), true);
    return;
  }
}

void LanguageSelectorController::Step(int by) {
  if (done || languageSelectors.empty()) return;
  int n = static_cast<int>(languageSelectors.size());
  // In C++ the remainder of a negative number is negative, hence the added n. With three flags, a
  // step left from 0 gives (-1 + 3) % 3 = 2, and a step right from 2 gives 0.
  SelectButton(((languageIndex + by) % n + n) % n, true);
}

void LanguageSelectorController::OnLeft() {
  Step(-1);
}

void LanguageSelectorController::OnRight() {
  Step(1);
}

// Each flag knows its own language, so the flags may stand in any order.
void LanguageSelectorController::OnSelectLanguage() {
  if (languageIndex < 0 || languageIndex >= static_cast<int>(languageSelectors.size())) return;
  if (LanguageSelector* s = languageSelectors[languageIndex].get()) Choose(s->language);
}

void LanguageSelectorController::SelectDk() {
  Choose(SystemLanguage::Danish);
}

void LanguageSelectorController::SelectEn() {
  Choose(SystemLanguage::English);
}

void LanguageSelectorController::SelectFr() {
  Choose(SystemLanguage::French);
}

void LanguageSelectorController::Choose(SystemLanguage language) {
  if (done) return;
  // Set before anything else, so a second press during the one second wait cannot choose again or
  // start another routine.
  done = true;
  // SelectDk and its siblings can choose a flag that is not highlighted, so the index moves to it
  // for the closing fade. With no matching flag the index stays; with several, the last one wins.
  for (size_t i = 0; i < languageSelectors.size(); ++i)
    if (languageSelectors[i] && languageSelectors[i]->language == language)
      languageIndex = static_cast<int>(i);
  // The language is applied before the confirming line is played, so that the line can follow the
  // new choice.
  LanguageManager::PlayerSetLanguage(language);
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopAllSpeaks();
    audio->PlaySpeak(confirmLanguageSpeak.get());
  }
  // The object is passed as a parameter because a coroutine keeps its parameters in its frame,
  // whereas a capture would go with the temporary lambda at the end of this statement.
  StartRoutine([](LanguageSelectorController* self) -> Routine {
    co_await wait::Seconds(1);
    self->AfterChoice();
  }(this));
}

void LanguageSelectorController::AfterChoice() {
  // The hand-over may run only when the fade ends, so it holds a checked reference rather than a
  // bare pointer.
  Ref<LanguageSelectorController> self = this;
  // The menu closes this scene as it opens.
  auto handOver = [self] {
    if (auto& showMenu = MenuHooks::Get().showAndStartMenu) {
      showMenu();
      return;
    }
    // With no menu to close this scene, the screen unloads it itself, provided it still exists.
    Log::Error("The language screen found no main menu to hand over to");
    if (self && self->gameObject().scene())
      StaticLoader::UnloadScene(self->gameObject().scene()->name());
  };
  TransitionController* t = Transition();
  LanguageSelector* selected = languageIndex < static_cast<int>(languageSelectors.size())
                                   ? languageSelectors[languageIndex].get()
                                   : nullptr;
  // With nothing to fade or no flag to close around, the hand-over happens at once.
  if (!t || !selected) {
    handOver();
    return;
  }
  // A flag laid out as UI gives its place on the screen directly; any other passes its world
  // position along with the main camera.
  if (auto* rect = dynamic_cast<RectTransform*>(&selected->transform())) {
    t->FadeOutOfScene(handOver, rect->screenPosition());
    return;
  }
  t->FadeOutOfScene(handOver, selected->transform().position(), Camera::main());
}

}  // namespace velbrook::hoistling
