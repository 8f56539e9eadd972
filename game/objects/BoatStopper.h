#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class BoatMover;

// An obstacle in a boat's way; the boat sails on when it is switched off or destroyed.
class BoatStopper : public engine::Behaviour {
 public:
  engine::Ref<BoatMover> bM;

  void Setup(BoatMover* boatMover);
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<BoatStopper>& d);
};

}  // namespace velbrook::hoistling
