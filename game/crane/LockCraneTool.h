#pragma once

#include "engine/core/Behaviour.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// A scene helper for events: LockTool keeps whatever the scene's crane holds on its hook until
// a forced release.
class LockCraneTool : public Behaviour {
 public:
  void LockTool();

  static void Describe(TypeDescriber<LockCraneTool>& d);
};

}  // namespace velbrook::hoistling
