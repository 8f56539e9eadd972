#pragma once

#include "engine/core/Behaviour.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Marks where a transformer clip hangs its child object during a cutscene (a character's hand,
// the hook).
class TransformerParent : public Behaviour {
 public:
  static void Describe(TypeDescriber<TransformerParent>& d);
};

}  // namespace velbrook::hoistling
