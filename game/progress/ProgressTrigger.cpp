/*
 * Firing sets the done flag, informs the trigger's own listeners and then reports to the progress
 * manager handed over by Init(). The manager is looked up again after the listeners have run,
 * because they may have destroyed it. Without a manager, an error is logged and the listeners are
 * still called.
 */
#include "game/progress/ProgressTrigger.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/progress/LevelProgressManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ProgressTrigger::Describe(TypeDescriber<ProgressTrigger>& d) {
  d.Base<Behaviour>()
      .Field("TriggerDone", &ProgressTrigger::TriggerDone)
      .Field("OnTriggered", &ProgressTrigger::OnTriggered)
      .Method("Trigger", &ProgressTrigger::Trigger);
}

void ProgressTrigger::Init(LevelProgressManager* levelProgessManager) {
  levelProgressManager_ = levelProgessManager;
}

void ProgressTrigger::Trigger() {
  TriggerDone = true;
  LevelProgressManager* manager = levelProgressManager_.get();
  if (!manager) {
    Log::Error("ProgressManager not set on trigger!");
    OnTriggered.Invoke();
    return;
  }
  OnTriggered.Invoke();
  // A listener may have ended the level scene.
  if (LevelProgressManager* still = levelProgressManager_.get()) still->UpdateProgression(this);
}

Collider2D* ProgressTrigger::Coll() {
  // The flag remembers a failed lookup too, so a trigger without a collider searches its
  // components only once.
  if (!collLookedUp_) {
    coll_ = GetComponent<Collider2D>();
    collLookedUp_ = true;
  }
  return coll_.get();
}

}  // namespace velbrook::hoistling
