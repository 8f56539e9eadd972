/*
 * Holds the values that describe one level, including what the level before it needs for the
 * handover.
 */
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Per-level data, loaded by the level's scene name from content/resources/.
class LevelObjectHolder : public DataAsset {
 public:
  std::string currentScene;
  std::string name;
  Vector3 collectiblePosition{0, 0, 0};
  // Read by the previous level's LevelTransitionManager, together with skyColor, to place the
  // camera on arrival.
  Vector3 startCamPosition{0, 0, -10};
  Color skyColor{0.55f, 0.8f, 0.95f, 1};
  // Key of the next level's asset; empty means LevelDataLookup looks for none.
  std::string nextScene_name;
  Vector3 collectibleYellowStarPosition{0, 0, 0};
  Vector3 collectible_yellowStarScale{1, 1, 1};
  Color spriteColor;
  Vector3 collectable_modelPosition{0, 0, 0};
  std::string collectible_mat;
  std::string collectible_mesh;

  static void Describe(TypeDescriber<LevelObjectHolder>& d);
};

}  // namespace velbrook::hoistling
