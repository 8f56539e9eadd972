/*
 * Loads the game's scenes in a fixed order and tracks which ones were loaded on demand. OnStart
 * settles the list of start scenes and runs StaticLoad, which opens the static scenes one by one,
 * sets StaticsLoaded and then requests the start scenes. Every request goes through LoadScenes to
 * DynamicLoad, which waits until a loader exists and its static scenes are in. The lists and flags
 * are mostly static, so they outlive a loader object and are reset between runs through
 * StaticState.
 */
#include "game/core/StaticLoader.h"

#include <algorithm>

#include "engine/assets/AssetBundle.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/core/StaticState.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// A named type rather than a lambda, so that StaticLoader can befriend it and let it reset the
// private statics.
struct StaticLoaderReset {
  static void Reset() {
    StaticLoader::DynamicallyLoadedScenes.clear();
    StaticLoader::LoadAtStart.clear();
    StaticLoader::RootLoading = false;
    StaticLoader::loadFromStartCalled = false;
    StaticLoader::_firstSceneLoaded.clear();
    StaticLoader::_isLoading = false;
    StaticLoader::_startedLoad = false;
    StaticLoader::OnLoadingStarted().RemoveAllListeners();
    StaticLoader::OnLoadingCompleted().RemoveAllListeners();
  }
};

namespace {
[[maybe_unused]] const bool kReset = StaticState::Register(StaticLoaderReset::Reset);

bool IsLoaded(const std::string& name) {
  return SceneManager::Get().GetSceneByName(name) != nullptr;
}

// Runs requests made before the loader exists, so that nothing asked for is dropped.
class LoaderRoutineHost : public Behaviour {};
}  // namespace

void StaticLoader::Describe(TypeDescriber<StaticLoader>& d) {
  d.Base<Behaviour>()
      .Field("StaticLoadedScenes", &StaticLoader::StaticLoadedScenes)
      .Field("DynamicStartLoadedScenes", &StaticLoader::DynamicStartLoadedScenes);
}

LevelLoadEvent& StaticLoader::OnLoadingStarted() {
  static LevelLoadEvent event;
  return event;
}

LevelLoadEvent& StaticLoader::OnLoadingCompleted() {
  static LevelLoadEvent event;
  return event;
}

void StaticLoader::OnCreate() {
  _instance = this;
}

void StaticLoader::OnStart() {
  RootLoading = true;
  // The list is already filled when RootLoad ran first; the configured start scenes apply only
  // when it is empty.
  if (LoadAtStart.empty()) {
    LoadAtStart.insert(LoadAtStart.end(), DynamicStartLoadedScenes.begin(),
                       DynamicStartLoadedScenes.end());
  }
  // A scene named in both lists is opened by StaticLoad, so it is dropped here to avoid loading it
  // a second time.
  std::erase_if(LoadAtStart, [this](const std::string& name) {
    return std::find(StaticLoadedScenes.begin(), StaticLoadedScenes.end(), name) !=
           StaticLoadedScenes.end();
  });
  StartRoutine(StaticLoad());
}

Routine StaticLoader::StaticLoad() {
  _startedLoad = true;
  _isLoading = true;
  std::vector<std::string> names = StaticLoadedScenes;
  for (const std::string& name : names) {
    if (name == "MenuGUISwitch") continue;
    // These two may already be open when the loader starts; an open one is not loaded again.
    if ((name == "MenuGUIMobile" || name == "Camera") && IsLoaded(name)) continue;
    if (name == "MenuGUIMobile") Log::Info("Loading MenuGui Mobile scene");
    auto op = SceneManager::Get().LoadSceneAsync(name, LoadSceneMode::Additive);
    // The wait comes before the test, so each scene takes at least one frame even if its load
    // finishes at once.
    do {
      co_await wait::EndOfFrame();
    } while (!op->isDone());
  }
  // Must be set before waiting requests can go on, including the one made on the next line.
  // _isLoading stays true here, and DynamicLoad clears it once its scenes are in.
  StaticsLoaded = true;
  LoadScenes(LoadAtStart, LoadSceneMode::Additive);
}

Behaviour& StaticLoader::RoutineHost() {
  // An active loader runs its own requests; otherwise a separate persistent object does, created
  // on first need and again if it was destroyed.
  if (StaticLoader* loader = _instance.get(); loader && loader->gameObject().activeInHierarchy())
    return *loader;
  static Ref<LoaderRoutineHost> host;
  if (!host) {
    GameObject& g = GameObject::Create("StaticLoaderRequests");
    SceneManager::Get().MarkPersistent(g);
    host = &g.AddComponent<LoaderRoutineHost>();
  }
  return *host;
}

void StaticLoader::LoadScene(const std::string& SceneName, LoadSceneMode mode) {
  LoadScenes({SceneName}, mode);
}

void StaticLoader::LoadScenes(const std::vector<std::string>& sceneNames, LoadSceneMode mode) {
  RoutineHost().StartRoutine(DynamicLoad(sceneNames, mode));
}

// The names are taken by value because the routine outlives the call: LoadScene passes a temporary
// list that is gone after the first suspension.
Routine StaticLoader::DynamicLoad(std::vector<std::string> names, LoadSceneMode mode) {
  _isLoading = true;
  // Listeners hear of a request as soon as the routine runs, before the waits for the loader and
  // its static scenes.
  OnLoadingStarted().Invoke(names);
  while (!_instance) co_await wait::NextFrame();
  while (_instance && !_instance->StaticsLoaded) co_await wait::NextFrame();
  // Single mode replaces only what is in DynamicallyLoadedScenes; static scenes are not in that
  // list and stay open.
  if (mode == LoadSceneMode::Single) {
    for (const std::string& loaded : DynamicallyLoadedScenes) {
      Log::Info(fmt::format("UNLOAD {0}", loaded));
      SceneManager::Get().UnloadSceneAsync(loaded);
    }
    DynamicallyLoadedScenes.clear();
  }
  for (const std::string& name : names) {
    auto op = SceneManager::Get().LoadSceneAsync(name, LoadSceneMode::Additive);
    // Recorded before the load finishes, so the list can name a scene that is still coming in.
    DynamicallyLoadedScenes.push_back(name);
    do {
      co_await wait::EndOfFrame();
    } while (!op->isDone());
  }
  _isLoading = false;
  OnLoadingCompleted().Invoke(names);
}

std::shared_ptr<AsyncOperation> StaticLoader::UnloadScene(const std::string& SceneName) {
  auto it = std::find(DynamicallyLoadedScenes.begin(), DynamicallyLoadedScenes.end(), SceneName);
  // Taken off the list so that a later Single request does not unload it again.
  if (it != DynamicallyLoadedScenes.end()) DynamicallyLoadedScenes.erase(it);
  return SceneManager::Get().UnloadSceneAsync(SceneName);
}

Routine StaticLoader::RootLoad() {
  // OnStart sets this flag too, so a LoadFromStart in a scene opened later does not start the
  // sequence again.
  if (RootLoading) {
    co_await wait::NextFrame();
    co_return;
  }
  RootLoading = true;
  loadFromStartCalled = true;
  const auto& open = SceneManager::Get().loadedScenes();
  // The scenes open now become the start scenes, so they come back after the static ones once
  // mainScene has replaced them.
  for (Scene* s : open) LoadAtStart.push_back(s->name());
  if (!open.empty()) _firstSceneLoaded = open.front()->name();
  SceneManager::Get().LoadSceneAsync("mainScene", LoadSceneMode::Single);
}

void StaticLoader::ReloadFullGame() {
  _startedLoad = false;
  for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
    const std::string& name = bundle->name();
    // Only bundles whose name contains one of these two parts are unloaded; the others stay
    // loaded.
    if (name.find("collectibles_") == std::string::npos &&
        name.find("Collectables") == std::string::npos)
      continue;
    Log::Info("unloading asset bundle " + name);
    bundle->Unload(true);
  }
  SceneManager::Get().LoadSceneAsync("LoadingScene_start", LoadSceneMode::Single);
}

void LoadFromStart::OnCreate() {
  StartRoutine(StaticLoader::RootLoad());
}

}  // namespace velbrook::hoistling
