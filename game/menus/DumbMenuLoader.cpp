/*
 * Returns the player to the main menu as soon as the object starts. OnStart hides the level select
 * button, then either loads the menu directly or hands LoadMainMenu to the fade as its callback.
 * LoadMainMenu can also be called by name, and then runs without a fade of its own.
 */
#include "game/menus/DumbMenuLoader.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "game/core/TransitionController.h"
#include "game/crane/CraneController.h"
#include "game/levels/LevelLoader.h"
#include "game/menus/ButtonLevelSelect.h"
#include "game/menus/MainMenuBase.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void DumbMenuLoader::Describe(TypeDescriber<DumbMenuLoader>& d) {
  d.Base<Behaviour>()
      .Field("useTransition", &DumbMenuLoader::useTransition)
      .Field("zoomTarget", &DumbMenuLoader::zoomTarget)
      .Method("LoadMainMenu", &DumbMenuLoader::LoadMainMenu);
}

void DumbMenuLoader::OnStart() {
  MainMenuBase* menu = MainMenuBase::Instance();
  if (menu && menu->levelSelectButton) menu->levelSelectButton->HideButton();
  LevelLoader* loader = LevelLoader::Instance();
  TransitionController* transition = loader ? loader->transitionController.get() : nullptr;
  // Without a loader or its transition the menu is still loaded, just with no fade.
  if (!useTransition || !transition) {
    LoadMainMenu();
    return;
  }
  // The fade may outlast this object, so the callback checks the reference before using it.
  Ref<DumbMenuLoader> self = this;
  auto then = [self] {
    if (self) self->LoadMainMenu();
  };
  if (zoomTarget) {
    transition->FadeOutOfScene(then, zoomTarget->position(), Camera::main());
  } else {
    transition->FadeOutOfScene(then);
  }
}

void DumbMenuLoader::LoadMainMenu() {
  Log::Info("LoadMainMenu ()");
  MainMenuBase* menu = MainMenuBase::Instance();
  if (!menu) {
    // Leaves before the cutscene bars are touched.
    Log::Error("DumbMenuLoader found no main menu to return to");
    return;
  }
  CraneController::cutsceneBarsShown().Invoke(false);
  menu->GoToMenuFromFinishedEpisode(useTransition);
}

}  // namespace velbrook::hoistling
