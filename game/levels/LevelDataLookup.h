#pragma once

#include <memory>
#include <string>

#include "game/levels/LevelObjectHolder.h"

namespace velbrook::hoistling {

// A level's data asset and that of the level after it, looked up by the level's scene name.
struct LevelDataLookup {
  std::shared_ptr<LevelObjectHolder> currentLevel;
  // Null when either asset is missing.
  std::shared_ptr<LevelObjectHolder> nextLevel;

  static LevelDataLookup ForScene(const std::string& sceneName);
};

}  // namespace velbrook::hoistling
