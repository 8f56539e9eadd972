/*
 * Describes this trigger kind purely through its base, since it adds no fields or methods of its
 * own.
 */
#include "game/progress/SimpleProgressTrigger.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SimpleProgressTrigger::Describe(TypeDescriber<SimpleProgressTrigger>& d) {
  d.Base<ProgressTrigger>();
}

}  // namespace velbrook::hoistling
