/*
 * Runs the intro as a chain of callbacks. OnStart() subscribes to the video and prepares it; once
 * prepared, the loading scene is unloaded, playback starts and the transition opens. The end of
 * the video or an outside call to ShowMenu() starts the closing fade, and HandOver() then opens
 * the language screen or the main menu. A missing video or transition skips its step, so the chain
 * still moves on.
 */
#include "game/startup/GameIntroManager.h"

#include <exception>

#include "engine/core/files/Log.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/locale/SystemLanguage.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/AppConfig.h"
#include "game/core/MenuHooks.h"
#include "game/core/StaticLoader.h"
#include "game/core/TransitionController.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/PrefsManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void GameIntroManager::Describe(TypeDescriber<GameIntroManager>& d) {
  d.Base<Behaviour>()
      .Field("introVideoPlayer", &GameIntroManager::introVideoPlayer)
      .Field("skipButton", &GameIntroManager::skipButton)
      .Field("startZoomTarget", &GameIntroManager::startZoomTarget)
      .Field("endZoomTarget", &GameIntroManager::endZoomTarget)
      .Method("ShowMenu", &GameIntroManager::ShowMenu);
}

namespace {
TransitionController* Transition() {
  LevelLoader* loader = LevelLoader::Instance();
  return loader ? loader->transitionController.get() : nullptr;
}

bool LanguageChosen() {
  // A stored value that cannot be parsed gives an empty optional, which equals none of the three
  // languages and so counts as not chosen.
  std::optional<SystemLanguage> stored = ParseSystemLanguage(PrefsManager::StoredLanguage());
  return stored == SystemLanguage::Danish || stored == SystemLanguage::English ||
         stored == SystemLanguage::French;
}
}  // namespace

void GameIntroManager::OnStart() {
  if (skipButton) skipButton->gameObject().SetActive(true);
  VideoPlayer* video = introVideoPlayer.get();
  if (!video) {
    Log::Error("GameIntroManager has no intro video player; showing the menu");
    ShowMenu();
    return;
  }
  video->renderMode = VideoRenderMode::CameraFarPlane;
  video->targetCamera = CameraSingleton::Instance();
  // Both listeners are added before Prepare(), so neither event can be missed. Their tokens are
  // kept because OnDestroy() needs them to unsubscribe callbacks that capture `this`.
  endToken_ = video->loopPointReached.AddListener([this](VideoPlayer*) { ShowMenu(); });
  preparedToken_ = video->prepareCompleted.AddListener([this](VideoPlayer*) { OnVideoPrepared(); });
  video->Prepare();
}

void GameIntroManager::OnDestroy() {
  if (VideoPlayer* video = introVideoPlayer.get()) {
    video->loopPointReached.RemoveListener(endToken_);
    video->prepareCompleted.RemoveListener(preparedToken_);
  }
}

void GameIntroManager::OnVideoPrepared() {
  Log::Info("Video ready - unloading loading scene");
  // The loading scene stays until the video can play, so there is no gap between the two.
  SceneManager::Get().UnloadSceneAsync("LoadingScene_start");
  introVideoPlayer->Play();
  if (TransitionController* t = Transition()) {
    Vector3 target = startZoomTarget ? startZoomTarget->position() : Vector3(0, 0, 0);
    t->FadeIntoScene(nullptr, target, Camera::main());
  }
}

void GameIntroManager::ShowMenu() {
  // A skip and the end of the video can both arrive here; the latch lets the first one through,
  // and nothing in this class resets it.
  if (isLoading) return;
  isLoading = true;
  try {
    TransitionController* t = Transition();
    if (!t) {
      HandOver();
      return;
    }
    Vector3 target = endZoomTarget ? endZoomTarget->position() : Vector3(0, 0, 0);
    // The fade finishes later, when this object may already be gone. The Ref lets the callback
    // check for that, which a captured `this` could not.
    Ref<GameIntroManager> self = this;
    t->FadeOutOfScene(
        [self] {
          if (self) self->HandOver();
        },
        target, Camera::main());
  } catch (const std::exception&) {
    // Starting the fade must never stop the intro from ending.
  }
}

// The main menu opens the mousehole again and closes the intro's scene. Without a chosen
// language the first-run language screen comes first and opens the menu once the child has
// chosen.
void GameIntroManager::HandOver() {
  if (skipButton) skipButton->gameObject().SetActive(false);
  if (VideoPlayer* video = introVideoPlayer.get()) video->Stop();
  if (!LanguageChosen()) {
    StaticLoader::LoadScene("LanguageSelection", LoadSceneMode::Additive);
    return;
  }
  // The hook is empty when no menu has installed itself. The transition is then opened again, so
  // the screen does not stay closed.
  if (auto& showMenu = MenuHooks::Get().showAndStartMenu) {
    showMenu();
    return;
  }
  Log::Error("GameIntroManager found no main menu to hand over to");
  if (TransitionController* t = Transition()) t->FadeIntoScene();
}

}  // namespace velbrook::hoistling
