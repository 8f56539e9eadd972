#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"

namespace velbrook::hoistling {

// Developer shortcuts of test levels: pressing a key raises the events bound to it.
class KeyEvents : public engine::Behaviour {
 public:
  struct Binding {
    // A key name of the input scripts ("M", "Home", "LeftArrow" ...).
    std::string key;
    engine::Event<> onPressed;
    static void Describe(engine::TypeDescriber<Binding>& d);
  };

  std::vector<Binding> bindings;

  void OnUpdate() override;

  static void Describe(engine::TypeDescriber<KeyEvents>& d);
};

}  // namespace velbrook::hoistling
