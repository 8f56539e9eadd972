#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Marks where a transformer clip hangs its child object during a cutscene (a character's hand,
// the hook).
class TransformerParent : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescriber<TransformerParent>& d);
};

}  // namespace velbrook::hoistling
