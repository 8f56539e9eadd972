#include "game/progress/SimpleProgressTrigger.h"

#include "engine/core/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

VELBROOK_REGISTER(SimpleProgressTrigger)

void SimpleProgressTrigger::Describe(TypeDescriber<SimpleProgressTrigger>& d) {
  d.Base<ProgressTrigger>();
}

}  // namespace velbrook::hoistling
