/*
 * Runs a repeating random timer that fires a subclass's cue when the conditions allow it. The
 * timer and outside callers both go through `DoAction`, so both meet the same checks before
 * `Fire`.
 */
#include "game/hints/HintIdleAction.h"

#include "engine/core/Random.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/core/HintObject.h"
#include "game/input/IControlState.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintIdleAction::Describe(TypeDescriber<HintIdleAction>& d) {
  d.Base<HintActionBase>()
      .Field("hintObject", &HintIdleAction::hintObject)
      .Field("minTime", &HintIdleAction::minTime)
      .Field("maxTime", &HintIdleAction::maxTime)
      .Method("SetNewNextTime", &HintIdleAction::SetNewNextTime);
}

void HintIdleAction::OnEnable() {
  SetNewNextTime();
}

void HintIdleAction::SetNewNextTime() {
  // With the defaults of 3 and 9, a call at time 100 sets the next try between 103 and 109.
  nextTime_ = Time::time() + Random::Range(minTime, maxTime);
}

void HintIdleAction::OnUpdate() {
  if (Time::time() < nextTime_) return;
  DoAction();
  // A new time is drawn even when `DoAction` declined, so a blocked cue waits a full interval and
  // is not retried each frame.
  SetNewNextTime();
}

bool HintIdleAction::CraneInControl() const {
  LevelLoader* loader = LevelLoader::Instance();
  Scene* scene = gameObject().scene();
  GameObject* crane =
      loader && scene ? loader->sceneCharacters.GetSceneCraneObject(*scene) : nullptr;
  // Only a crane whose control state is other than `Normal` blocks the cue; a missing loader,
  // scene, crane or state does not.
  if (!crane) return true;
  IControlState* control = crane->GetComponent<IControlState>();
  return !control || control->controlState() == ControlState::Normal;
}

void HintIdleAction::DoAction() {
  if (!Has(bool(hintObject), "hintObject") || !hintObject->IsActiveAndReadyForHint()) return;
  if (CraneInControl()) Fire();
}

}  // namespace velbrook::hoistling
