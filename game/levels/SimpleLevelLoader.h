#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

// Forwards to the level loader from level scenes and cutscenes; it never takes the loader's
// singleton slot.
class SimpleLevelLoader : public Singleton<LevelLoader> {
 public:
  void LoadNextLevel();
  // Unloads the given copy of a level scene (the active scene when it is none), once.
  void UnloadCurrentLevel(engine::Scene* currentScene);

  void OnStart() override {}
  static void Describe(engine::TypeDescriber<SimpleLevelLoader>& d);

 private:
  // Scenes whose unload this loader has started; asking again changes nothing.
  std::vector<int> unloading_;
};

}  // namespace velbrook::hoistling
