/*
 * Describes the type to reflection as a ProgressTrigger, adding no fields or methods.
 */
#include "game/persistence/SimpleProgressTrigger.h"

#include "engine/core/Reflection.h"

namespace velbrook::hoistling {

void SimpleProgressTrigger::Describe(TypeDescriber<SimpleProgressTrigger>& d) {
  d.Base<ProgressTrigger>();
}

}  // namespace velbrook::hoistling
