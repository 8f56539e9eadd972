#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class BoatMover;

// The boat's bow: reports obstacles tagged `triggerTag` that come into it.
class BoatTrigger : public engine::Behaviour {
 public:
  engine::Ref<BoatMover> boatMover;
  std::string triggerTag;

  void OnTriggerEnter(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<BoatTrigger>& d);
};

}  // namespace velbrook::hoistling
