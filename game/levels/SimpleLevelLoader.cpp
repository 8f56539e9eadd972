/*
 * Passes load requests on to the level loader and unloads level scenes itself, then frees the
 * assets that are no longer used.
 */
#include "game/levels/SimpleLevelLoader.h"

#include <algorithm>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/AsyncOperation.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SimpleLevelLoader::Describe(TypeDescriber<SimpleLevelLoader>& d) {
  // The described unload takes no argument, so the lambda passes null, which selects the active
  // scene. The plus turns the lambda into a plain function pointer.
  d.Base<Behaviour>()
      .Method("LoadNextLevel", &SimpleLevelLoader::LoadNextLevel)
      .Method(
          "UnloadCurrentLevel", +[](SimpleLevelLoader& s) { s.UnloadCurrentLevel(nullptr); });
}

void SimpleLevelLoader::LoadNextLevel() {
  if (LevelLoader* loader = LevelLoader::Instance()) loader->LoadNextLevel(false, false);
}

void SimpleLevelLoader::UnloadCurrentLevel(Scene* currentScene) {
  Scene* scene = currentScene;
  if (!scene || scene->name().empty()) {
    Log::Info("scene name not set, will unload current scene");
    scene = SceneManager::Get().GetActiveScene();
  }
  if (!scene || !scene->isLoaded()) {
    Log::Error("couldn't unload current scene");
    return;
  }
  // The handle is noted before the unload starts, so a second request for the same scene ends
  // here.
  if (std::find(unloading_.begin(), unloading_.end(), scene->handle()) != unloading_.end()) return;
  unloading_.push_back(scene->handle());
  auto op = SceneManager::Get().UnloadSceneAsync(*scene);
  // Assets are released only once the scene is gone, since until then it may still use them. The
  // listener captures nothing, so it doesn't depend on this object living that long.
  op->completed.AddListener([](AsyncOperation*) {
    Log::Info("UnloadCurrentLevel: Unloading unused assets");
    Assets::UnloadUnused();
  });
}

}  // namespace velbrook::hoistling
