/*
 * Describes a marker component to reflection; it adds no fields to its Behaviour base.
 */
#include "game/cutscenes/TransformerParent.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void TransformerParent::Describe(TypeDescriber<TransformerParent>& d) {
  d.Base<Behaviour>();
}

}  // namespace velbrook::hoistling
