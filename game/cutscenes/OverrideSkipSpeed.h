#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Placed beside a cutscene's director: the speed its skip runs at instead of the usual one.
class OverrideSkipSpeed : public engine::Behaviour {
 public:
  // Used when greater than 0.
  float overrideSkipSpeed = 0;

  static void Describe(engine::TypeDescriber<OverrideSkipSpeed>& d);
};

}  // namespace velbrook::hoistling
