/*
 * Names the fields of LevelObjectHolder for the reflection system and does nothing else.
 */
#include "game/levels/LevelObjectHolder.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Each string is written out by hand, so renaming a member leaves its described name as it was. No
// base is described, and a new field stays unknown to the describer until it is added here.
void LevelObjectHolder::Describe(TypeDescriber<LevelObjectHolder>& d) {
  d.Field("currentScene", &LevelObjectHolder::currentScene)
      .Field("name", &LevelObjectHolder::name)
      .Field("collectiblePosition", &LevelObjectHolder::collectiblePosition)
      .Field("startCamPosition", &LevelObjectHolder::startCamPosition)
      .Field("skyColor", &LevelObjectHolder::skyColor)
      .Field("nextScene_name", &LevelObjectHolder::nextScene_name)
      .Field("collectibleYellowStarPosition", &LevelObjectHolder::collectibleYellowStarPosition)
      .Field("collectible_yellowStarScale", &LevelObjectHolder::collectible_yellowStarScale)
      .Field("spriteColor", &LevelObjectHolder::spriteColor)
      .Field("collectable_modelPosition", &LevelObjectHolder::collectable_modelPosition)
      .Field("collectible_mat", &LevelObjectHolder::collectible_mat)
      .Field("collectible_mesh", &LevelObjectHolder::collectible_mesh);
}

}  // namespace velbrook::hoistling
