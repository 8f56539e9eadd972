#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Shows its object exactly when its collectible was collected, or, with `collectedMeansOff`,
// exactly while it was not.
class CollectibleToggle : public engine::Behaviour {
 public:
  std::string CollectibleName;
  bool collectedMeansOff = false;

  void OnCreate() override;

  static void Describe(engine::TypeDescriber<CollectibleToggle>& d);
};

}  // namespace velbrook::hoistling
