#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/AsyncOperation.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"

namespace velbrook::hoistling {

// Listeners receive the names of the scenes of one load request.
using LevelLoadEvent = engine::Event<std::vector<std::string>>;

// Loads the static scenes once, then the start scenes, and every later scene on demand, one
// scene at a time, always additively beside the persistent ones.
class StaticLoader : public engine::Behaviour {
 public:
  std::vector<std::string> StaticLoadedScenes;
  std::vector<std::string> DynamicStartLoadedScenes;
  bool StaticsLoaded = false;

  static inline std::vector<std::string> DynamicallyLoadedScenes;
  static inline std::vector<std::string> LoadAtStart;
  static inline bool RootLoading = false;

  static void LoadScene(const std::string& SceneName, engine::LoadSceneMode mode);
  // Single mode only unloads the scenes this loader loaded before; the new ones are additive.
  static void LoadScenes(const std::vector<std::string>& sceneNames, engine::LoadSceneMode mode);
  static std::shared_ptr<engine::AsyncOperation> UnloadScene(const std::string& SceneName);
  static engine::Routine RootLoad();
  static bool DidLoadFromStart() { return loadFromStartCalled; }
  static void ReloadFullGame();

  static const std::string& FirstSceneLoaded() { return _firstSceneLoaded; }
  static bool IsLoading() { return _isLoading; }
  static bool StartedLoad() { return _startedLoad; }
  static LevelLoadEvent& OnLoadingStarted();
  static LevelLoadEvent& OnLoadingCompleted();
  static StaticLoader* instance() { return _instance.get(); }

  void OnCreate() override;
  void OnStart() override;
  static void Describe(engine::TypeDescriber<StaticLoader>& d);

 private:
  engine::Routine StaticLoad();
  static engine::Routine DynamicLoad(std::vector<std::string> names, engine::LoadSceneMode mode);
  static engine::Behaviour& RoutineHost();

  static inline engine::Ref<StaticLoader> _instance;
  static inline bool loadFromStartCalled = false;
  static inline std::string _firstSceneLoaded;
  static inline bool _isLoading = false;
  static inline bool _startedLoad = false;

  friend struct StaticLoaderReset;
};

// Placed in any scene, starts the game from the loading sequence when that scene is opened
// first; does nothing when the game is already running.
class LoadFromStart : public engine::Behaviour {
 public:
  void OnCreate() override;
};

}  // namespace velbrook::hoistling
