/*
 * Carries the game from the loading screen to the intro in steps that each wait for the one
 * before. OnStart() goes on at once or through a routine, depending on whether localization is
 * ready, and LoadMainScene() then hooks the scene-loaded event that starts AfterLoad(). That
 * routine waits for the scenes and the minimum time before it closes the transition and loads the
 * prologue.
 */
#include "game/startup/LoadingSceneBehavior.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/locale/LocalizationSettings.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StaticLoader.h"
#include "game/core/TransitionController.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LoadingSceneBehavior::Describe(TypeDescriber<LoadingSceneBehavior>& d) {
  d.Base<Behaviour>()
      .Field("zoomPoint", &LoadingSceneBehavior::zoomPoint)
      .Field("_mainSceneName", &LoadingSceneBehavior::_mainSceneName)
      .Field("_prologueSceneName", &LoadingSceneBehavior::_prologueSceneName);
}

void LoadingSceneBehavior::OnStart() {
  // The minimum time counts from here, so the wait for localization is part of it: a start at 1.5
  // s keeps the screen up until at least 3.5 s.
  startTime = Time::time();
  auto init = LocalizationSettings::InitializationOperation();
  if (init->isDone()) {
    Log::Info("Localization already Initialized, loading mainScene");
    LoadMainScene();
    return;
  }
  Log::Info("Waiting for Localization to be Initialized");
  StartRoutine(WaitForLocalization());
}

Routine LoadingSceneBehavior::WaitForLocalization() {
  auto init = LocalizationSettings::InitializationOperation();
  // `init` lives in the routine's frame during the wait, so the plain pointer in the condition
  // stays usable.
  co_await wait::Until([op = init.get()] { return op->isDone(); });
  Log::Info("Localization is now Initialized, loading mainScene");
  LoadMainScene();
}

void LoadingSceneBehavior::LoadMainScene() {
  SceneManager& scenes = SceneManager::Get();
  // The listener serves one load only: it removes itself and sets the token to 0, which tells
  // OnDestroy() that nothing is left to remove. It is added before the load starts so that the
  // event cannot be missed.
  sceneLoadedToken_ = scenes.sceneLoaded.AddListener([this](Scene* scene, LoadSceneMode) {
    SceneManager::Get().sceneLoaded.RemoveListener(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
    StartRoutine(AfterLoad(scene));
  });
  scenes.LoadSceneAsync(_mainSceneName, LoadSceneMode::Additive);
}

void LoadingSceneBehavior::OnDestroy() {
  if (sceneLoadedToken_) SceneManager::Get().sceneLoaded.RemoveListener(sceneLoadedToken_);
}

Routine LoadingSceneBehavior::AfterLoad(Scene* scene) {
  do {
    co_await wait::EndOfFrame();
  } while (!scene->isLoaded());
  // IsLoading() alone is not enough, as it would also be false before the static load has begun.
  do {
    co_await wait::EndOfFrame();
  } while (!StaticLoader::StartedLoad() || StaticLoader::IsLoading());
  while (Time::time() < startTime + minWaitTime) co_await wait::EndOfFrame();
  LevelLoader* loader = LevelLoader::Instance();
  TransitionController* transition = loader ? loader->transitionController.get() : nullptr;
  // Copied so that the callback, which runs when the fade ends, does not depend on this object
  // still existing.
  std::string prologue = _prologueSceneName;
  auto loadPrologue = [prologue] {
    SceneManager::Get().LoadSceneAsync(prologue, LoadSceneMode::Additive);
  };
  if (!transition) {
    Log::Error("The mousehole transition is missing; loading the intro without it");
    loadPrologue();
    co_return;
  }
  Vector2 point = zoomPoint ? zoomPoint->screenPosition() : Vector2(0, 0);
  transition->FadeOutOfScene(loadPrologue, point);
}

}  // namespace velbrook::hoistling
