#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// The soldering iron: shown when the tool stage begins, it glides to each spot being soldered.
class Solder : public engine::Behaviour {
 public:
  bool IsActivated = false;
  float moveTime = 0.7f;

  void PlaceSolder(engine::Vector3 position);
  void SolderActivation();
  void HideSolder();

  static void Describe(engine::TypeDescriber<Solder>& d);
};

}  // namespace velbrook::hoistling
