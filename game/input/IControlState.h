#pragma once

#include "game/input/ControlState.h"

namespace velbrook::hoistling {

// Something whose player control cutscenes, level code and character resets switch. Components
// inherit it besides Behaviour and are found with GetComponent<IControlState>().
class IControlState {
 public:
  virtual ~IControlState() = default;
  virtual ControlState controlState() const = 0;
  // Applies the state at once, as part of the set.
  virtual void SetControlState(ControlState state) = 0;
};

}  // namespace velbrook::hoistling
