/*
 * Exposes the cue's start and stop events to the reflection system by name, on top of the base's
 * description.
 */
#include "game/hints/HintEventAction.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintEventAction::Describe(TypeDescriber<HintEventAction>& d) {
  d.Base<HintActionBase>()
      .Field("hintEvent", &HintEventAction::hintEvent)
      .Field("stopEvent", &HintEventAction::stopEvent);
}

}  // namespace velbrook::hoistling
