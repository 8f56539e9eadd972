/*
 * Registers the two hover calls on the base type, so derived effects need not list them again.
 */
#include "game/workshop/DraggableHoverEffect.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void DraggableHoverEffect::Describe(TypeDescriber<DraggableHoverEffect>& d) {
  d.Base<Behaviour>()
      .Method("HoverShow", &DraggableHoverEffect::HoverShow)
      .Method("HoverHide", &DraggableHoverEffect::HoverHide);
}

}  // namespace velbrook::hoistling
