#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// A scene helper for events: LockTool keeps whatever the scene's crane holds on its hook until
// a forced release.
class LockCraneTool : public engine::Behaviour {
 public:
  void LockTool();

  static void Describe(engine::TypeDescriber<LockCraneTool>& d);
};

}  // namespace velbrook::hoistling
