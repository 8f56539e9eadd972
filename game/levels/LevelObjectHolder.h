/*
 * Declares a plain data asset with one level's camera, sky and collectible settings, plus the
 * function that describes them.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/files/Asset.h"

namespace velbrook::hoistling {

// Per-level data, loaded by the level's scene name from content/resources/.
class LevelObjectHolder : public engine::DataAsset {
 public:
  std::string currentScene;
  std::string name;
  engine::Vector3 collectiblePosition{0, 0, 0};
  // Ten units back along z from the plane z = 0, on which the other default positions lie.
  engine::Vector3 startCamPosition{0, 0, -10};
  engine::Color skyColor{0.55f, 0.8f, 0.95f, 1};
  std::string nextScene_name;
  engine::Vector3 collectibleYellowStarPosition{0, 0, 0};
  engine::Vector3 collectible_yellowStarScale{1, 1, 1};
  engine::Color spriteColor;
  engine::Vector3 collectable_modelPosition{0, 0, 0};
  std::string collectible_mat;
  std::string collectible_mesh;

  static void Describe(engine::TypeDescriber<LevelObjectHolder>& d);
};

}  // namespace velbrook::hoistling
