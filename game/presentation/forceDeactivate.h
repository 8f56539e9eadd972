#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Switches its object off on its first frame: authored visible, off in play.
class forceDeactivate : public engine::Behaviour {
 public:
  void OnStart() override;
  static void Describe(engine::TypeDescriber<forceDeactivate>& d);
};

}  // namespace velbrook::hoistling
