/*
 * Plays groups of cues and works out the pause to leave after each. Play moves currentTime on,
 * hands the cues to their own delayed starts and returns the pause; nothing here waits for it. A
 * currentTime of zero or below means the pause has not been set yet.
 */
#include "game/hints/HintActionStep.h"

#include <algorithm>

#include "engine/core/files/Log.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// A pause of nothing would give the cues again every frame.
constexpr float kShortestPause = 1;
}  // namespace

void DelayedHint::Describe(TypeDescriber<DelayedHint>& d) {
  d.Field("delayFromStart", &DelayedHint::delayFromStart)
      .Field("hintAction", &DelayedHint::hintAction);
}

void HintActionGroup::Describe(TypeDescriber<HintActionGroup>& d) {
  d.Field("timeMin", &HintActionGroup::timeMin)
      .Field("timeMax", &HintActionGroup::timeMax)
      .Field("timeIncrement", &HintActionGroup::timeIncrement)
      .Field("hintActions", &HintActionGroup::hintActions);
}

// Sets currentTime when it is still unset, so a Play after this call counts as a later round and
// grows the pause.
float HintActionGroup::CurrentPause() {
  if (currentTime <= 0) currentTime = timeMin;
  return std::max(currentTime, kShortestPause);
}

float HintActionGroup::Play() {
  // With timeMin 5, timeMax 15 and timeIncrement 5, successive calls give 5, 10, 15 and 15.
  if (currentTime <= 0)
    currentTime = timeMin;
  else
    currentTime = std::min(std::max(currentTime + timeIncrement, timeMin), timeMax);
  bool missing = std::any_of(hintActions.begin(), hintActions.end(),
                             [](const DelayedHint& h) { return !h.GetHint(); });
  if ((hintActions.empty() || missing) && !reported_) {
    Log::Warning(hintActions.empty() ? "Hint group has no hint actions, so it gives no hint"
                                     : "Hint group has a hint action that is missing; skipping it");
    reported_ = true;
  }
  for (const DelayedHint& hint : hintActions) {
    // A missing cue is passed over and the others still run.
    if (HintActionBase* action = hint.GetHint()) action->StartDelayedAction(hint.delayFromStart);
  }
  // The floor applies to the returned pause only; currentTime keeps its own value.
  return std::max(currentTime, kShortestPause);
}

void HintActionGroup::StopAll() {
  for (const DelayedHint& hint : hintActions) {
    if (HintActionBase* action = hint.GetHint()) action->Stop();
  }
}

void HintActionStep::Describe(TypeDescriber<HintActionStep>& d) {
  d.Base<Behaviour>()
      .Field("isActive", &HintActionStep::isActive)
      .Field("description", &HintActionStep::description)
      .Field("hintActionGroups", &HintActionStep::hintActionGroups);
}

void HintActionStep::StopAll() {
  for (HintActionGroup& group : hintActionGroups) group.StopAll();
}

}  // namespace velbrook::hoistling
