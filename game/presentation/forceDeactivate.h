#pragma once

#include "engine/core/Behaviour.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Switches its object off on its first frame: authored visible, off in play.
class forceDeactivate : public Behaviour {
 public:
  void OnStart() override;
  static void Describe(TypeDescriber<forceDeactivate>& d);
};

}  // namespace velbrook::hoistling
