#include "engine/app/App.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "game/GameModules.h"
#include "game/core/StaticLoader.h"

using namespace velbrook::engine;
using namespace velbrook::hoistling;

namespace {
// Whatever scene is opened first, the game starts through its loading sequence: a scene
// other than the loading scene without a LoadFromStart of its own gets one.
void StartFromAnyScene(Engine& engine) {
  auto token = std::make_shared<int>(0);
  *token = engine.scenes().sceneLoaded.AddListener([token](Scene* scene, LoadSceneMode) {
    SceneManager::Get().sceneLoaded.RemoveListener(*token);
    if (scene->name() == "LoadingScene_start") return;
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (root->GetComponentInChildren<LoadFromStart>(true)) return;
    }
    GameObject::Create("LoadFromStart", scene).AddComponent<LoadFromStart>();
  });
}
}  // namespace

int main(int argc, char** argv) {
  return App::Run(argc, argv, GameModules(), StartFromAnyScene);
}
