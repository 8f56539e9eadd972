/*
 * Chooses which step's hints may play and times them between touches. The `isActive` flags of the
 * steps are the source of truth: callers change a flag, then `ChooseActiveStep` derives `hintStep`
 * and `noActiveSteps` from them. The frame update waits for the pause and the idle time, then
 * `GiveHint` plays the group that `CurrentGroup` returns and moves the index on.
 */
#include "game/hints/HintManager.h"

#include <algorithm>
#include <string>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/hints/HintActionStep.h"
#include "game/input/InputManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// The setters are overloaded, so each cast picks the version to register by its parameter type.
void HintManager::Describe(TypeDescriber<HintManager>& d) {
  d.Base<Behaviour>()
      .Field("hintActionSteps", &HintManager::hintActionSteps)
      .Field("idleTime", &HintManager::idleTime)
      .Method("DelayHints", &HintManager::DelayHints)
      .Method("StopAllHints", &HintManager::StopAllHints)
      .Method("SetStepDone", static_cast<void (HintManager::*)(int)>(&HintManager::SetStepDone))
      .Method("SetStepDone",
              static_cast<void (HintManager::*)(HintActionStep*)>(&HintManager::SetStepDone))
      .Method("SetStepActive", static_cast<void (HintManager::*)(int)>(&HintManager::SetStepActive))
      .Method("SetStepActive",
              static_cast<void (HintManager::*)(HintActionStep*)>(&HintManager::SetStepActive));
}

void HintManager::OnEnable() {
  InputManager::RegisterTouchReceiver(this);
}

void HintManager::OnDisable() {
  InputManager::UnregisterTouchReceiver(this);
}

void HintManager::OnStart() {
  if (hintActionSteps.empty()) {
    gameObject().SetActive(false);
    return;
  }
  timeSinceInteraction = Time::time();
  // Forced because `hintStep` already starts at 0: if step 0 is the one found, an unforced call
  // would return before setting the first pause.
  ChooseActiveStep(true);
}

void HintManager::OnUpdate() {
  if (noActiveSteps || interaction) return;
  float now = Time::time();
  // Both waits must be over. With a pause ending at 56, a touch released at 58 and an `idleTime`
  // of 1, the hint comes at 59.
  if (now >= timeToNextHint && now >= timeSinceInteraction + idleTime) GiveHint();
}

void HintManager::OnTouchDown() {
  interaction = true;
}

void HintManager::OnTouchUp(Vector3) {
  interaction = false;
  timeSinceInteraction = Time::time();
}

int HintManager::FirstActiveStep() {
  for (size_t i = 0; i < hintActionSteps.size(); ++i) {
    HintActionStep* step = hintActionSteps[i].get();
    // List order is priority: an active step hides the ones after it, unless it has no groups.
    if (!step || !step->isActive) continue;
    if (!step->hintActionGroups.empty()) return int(i);
    if (std::find(reportedEmpty_.begin(), reportedEmpty_.end(), step) != reportedEmpty_.end())
      continue;
    reportedEmpty_.push_back(step);
    Log::Warning("Hint step " + std::to_string(i) + " (" + step->gameObject().name() +
                 ") has no hint groups, so it is skipped");
  }
  return -1;
}

void HintManager::ChooseActiveStep(bool force) {
  int found = FirstActiveStep();
  noActiveSteps = found < 0;
  int index = std::max(found, 0);
  // Marking a later step done while step 0 stays active ends here, so the running cues, the index
  // and the pause are left alone.
  if (!force && index == hintStep) return;
  hintIndex = 0;
  StopAllActions();
  Log::Info("Hint - active hintIndex was changed from " + std::to_string(hintStep) + " to " +
            std::to_string(index));
  // The step and the reset `hintIndex` must be in place before `CurrentGroup` reads them, so that
  // the pause comes from the new step's first group.
  hintStep = index;
  if (HintActionGroup* group = CurrentGroup())
    timeToNextHint = Time::time() + group->CurrentPause();
}

HintActionGroup* HintManager::CurrentGroup() {
  // A negative `hintStep` becomes a huge unsigned value in the cast, so this one comparison
  // rejects it too.
  if (noActiveSteps || size_t(hintStep) >= hintActionSteps.size()) return nullptr;
  HintActionStep* step = hintActionSteps[size_t(hintStep)].get();
  if (!step || step->hintActionGroups.empty()) return nullptr;
  std::vector<HintActionGroup>& groups = step->hintActionGroups;
  if (hintIndex < 0 || size_t(hintIndex) >= groups.size()) hintIndex = 0;
  return &groups[size_t(hintIndex)];
}

void HintManager::GiveHint() {
  HintActionGroup* group = CurrentGroup();
  if (!group) return;
  Log::Info("HINT!!");
  timeToNextHint = Time::time() + group->Play();
  // Left unwrapped here: with 3 groups it goes from 2 to 3, and the next `CurrentGroup` call sets
  // it back to 0.
  ++hintIndex;
}

void HintManager::DelayHints() {
  // Restarts the wait with the pause of the group that is due next, without playing it or moving
  // the index.
  if (HintActionGroup* group = CurrentGroup())
    timeToNextHint = Time::time() + group->CurrentPause();
}

void HintManager::StopAllActions() {
  for (const Ref<HintActionStep>& step : hintActionSteps) {
    if (step) step->StopAll();
  }
}

void HintManager::StopAllHints() {
  for (const Ref<HintActionStep>& step : hintActionSteps) {
    if (step) step->isActive = false;
  }
  StopAllActions();
  // Makes the frame update return at once, until `ChooseActiveStep` finds an active step with
  // groups again.
  noActiveSteps = true;
}

void HintManager::SetStepActiveAt(int index, bool active) {
  if (index < 0 || size_t(index) >= hintActionSteps.size()) {
    Log::Error("Index " + std::to_string(index) +
               " does not fit with the range of the hintActionSteps, so wont change anything");
    return;
  }
  if (HintActionStep* step = hintActionSteps[size_t(index)].get()) step->isActive = active;
  ChooseActiveStep(false);
}

void HintManager::SetStepDone(int index) {
  SetStepActiveAt(index, false);
}

void HintManager::SetStepActive(int index) {
  SetStepActiveAt(index, true);
}

// Takes the step itself, so no index is checked. A step outside the list gets its flag changed but
// is never chosen, since only the list is searched.
void HintManager::SetStepDone(HintActionStep* step) {
  if (!step) return;
  step->isActive = false;
  ChooseActiveStep(false);
}

void HintManager::SetStepActive(HintActionStep* step) {
  if (!step) return;
  step->isActive = true;
  ChooseActiveStep(false);
}

}  // namespace velbrook::hoistling
