#include "game/cutscenes/TransformerParent.h"

#include "engine/core/Reflection.h"

namespace velbrook::hoistling {

void TransformerParent::Describe(TypeDescriber<TransformerParent>& d) {
  d.Base<Behaviour>();
}

}  // namespace velbrook::hoistling
