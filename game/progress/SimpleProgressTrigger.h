#pragma once

#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

// Fires only when Trigger() is called from outside: a scene event or a cutscene signal.
class SimpleProgressTrigger : public ProgressTrigger {
 public:
  static void Describe(engine::TypeDescriber<SimpleProgressTrigger>& d);
};

}  // namespace velbrook::hoistling
