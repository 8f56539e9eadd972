#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
}

namespace velbrook::hoistling {

// A level's collectible: once collected it is gone from the level for good, with the things
// listed in `thingsToDestroy`.
class Collectible : public engine::Behaviour {
 public:
  std::string CollectibleName;
  std::vector<engine::Ref<engine::GameObject>> thingsToDestroy;
  bool destroySelf = true;

  void OnCreate() override;
  void Collect();

  static void Describe(engine::TypeDescriber<Collectible>& d);
};

}  // namespace velbrook::hoistling
