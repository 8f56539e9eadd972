#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Base of everything the hint system may point at.
class HintObject : public engine::Behaviour {
 public:
  // Whether the object can be hinted at now; every kind answers by its own rule.
  virtual bool IsActiveAndReadyForHint() = 0;

  static void Describe(engine::TypeDescriber<HintObject>& d);
};

}  // namespace velbrook::hoistling
