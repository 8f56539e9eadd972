/*
 * Loads a level's data asset by scene name and follows the next scene's name stored in it; if that
 * name is empty, nextLevel stays null.
 */
#include "game/levels/LevelDataLookup.h"

#include "engine/core/files/Assets.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

LevelDataLookup LevelDataLookup::ForScene(const std::string& sceneName) {
  LevelDataLookup data;
  data.currentLevel = Resources::Load<LevelObjectHolder>(sceneName);
  if (data.currentLevel && !data.currentLevel->nextScene_name.empty())
    data.nextLevel = Resources::Load<LevelObjectHolder>(data.currentLevel->nextScene_name);
  return data;
}

}  // namespace velbrook::hoistling
