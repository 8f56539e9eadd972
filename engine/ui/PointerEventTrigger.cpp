/*
 * Registers the three pointer events by name with the reflection system, so that scene data can
 * refer to them.
 */
#include "engine/ui/PointerEventTrigger.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void PointerEventTrigger::Describe(TypeDescriber<PointerEventTrigger>& d) {
  d.Base<Behaviour>()
      .Field("onPointerDown", &PointerEventTrigger::onPointerDown)
      .Field("onPointerUp", &PointerEventTrigger::onPointerUp)
      .Field("onPointerClick", &PointerEventTrigger::onPointerClick);
}

}  // namespace velbrook::engine
