#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/creations/ShowcaseTemplates.h"

namespace velbrook::hoistling {

// Shows the saved spaceship: each saved part's template where it was placed, turned and drawn
// in its saved order. Without a usable file nothing is shown.
class SpaceShipLoader : public ShowcaseTemplates {
 public:
  std::vector<std::string> attachedObjects;
  std::vector<engine::Vector3> objectPositions;
  std::vector<engine::Vector3> objectRotations;
  std::vector<engine::Vector3> objectScales;
  std::vector<int> sortingOrders;
  bool fileReadyToLoad = false;

  void OnStart() override;
  void LoadAttachments();
  void ActivateAttachedObjects();
  void ActivateObject(const std::string& name, engine::Vector3 position,
                      engine::Vector3 eularRotation, engine::Vector3 scale, int sortingOrder,
                      bool duplicate);

  static void Describe(engine::TypeDescriber<SpaceShipLoader>& d);
};

}  // namespace velbrook::hoistling
