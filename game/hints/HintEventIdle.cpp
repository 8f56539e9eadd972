/*
 * Exposes the self-timed cue's two events by name; the timing fields are described by the idle
 * base it names.
 */
#include "game/hints/HintEventIdle.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintEventIdle::Describe(TypeDescriber<HintEventIdle>& d) {
  d.Base<HintIdleAction>()
      .Field("hintEvent", &HintEventIdle::hintEvent)
      .Field("stopEvent", &HintEventIdle::stopEvent);
}

}  // namespace velbrook::hoistling
