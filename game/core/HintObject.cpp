/*
 * Describes HintObject to reflection as a Behaviour without fields of its own.
 */
#include "game/core/HintObject.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintObject::Describe(TypeDescriber<HintObject>& d) {
  d.Base<Behaviour>();
}

}  // namespace velbrook::hoistling
