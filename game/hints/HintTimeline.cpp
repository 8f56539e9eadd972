/*
 * Plays a PlayableDirector as a hint action and stops it again on request.
 */
#include "game/hints/HintTimeline.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/PlayableDirector.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintTimeline::Describe(TypeDescriber<HintTimeline>& d) {
  d.Base<HintActionBase>().Field("timeline", &HintTimeline::timeline);
}

void HintTimeline::DoAction() {
  if (Has(bool(timeline), "timeline")) timeline->Play();
}

void HintTimeline::StopAction() {
  // An unset timeline is passed over here without asking Has(), unlike in DoAction().
  if (timeline) timeline->Stop();
}

}  // namespace velbrook::hoistling
