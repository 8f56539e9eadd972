#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/reflection/Reflection.h"
#include "game/input/IControlState.h"

namespace velbrook::hoistling {

// Stands in for the crane and the characters: remembers every control state it was given;
// scene data may set one through the property. A test folder that uses it in scene data
// registers it once.
class ControlStateProbe : public engine::Behaviour, public IControlState {
 public:
  std::vector<ControlState> applied;
  ControlState controlState() const override { return _controlState; }
  void SetControlState(ControlState state) override {
    applied.push_back(state);
    _controlState = state;
  }
  static void Describe(engine::TypeDescriber<ControlStateProbe>& d) {
    d.Base<engine::Behaviour>().Property("controlState", &ControlStateProbe::controlState,
                                         &ControlStateProbe::SetControlState);
  }

 private:
  ControlState _controlState = ControlState::Normal;
};

}  // namespace velbrook::hoistling
