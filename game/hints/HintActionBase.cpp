/*
 * Gives hint cues a delayed start and a stop, while derived classes supply DoAction and
 * StopAction. The wait runs in a routine whose handle is kept, so Stop can cancel a cue that has
 * not begun.
 */
#include "game/hints/HintActionBase.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintActionBase::Describe(TypeDescriber<HintActionBase>& d) {
  d.Base<Behaviour>()
      .Method("StartDelayedAction", &HintActionBase::StartDelayedAction)
      .Method("Stop", &HintActionBase::Stop);
}

void HintActionBase::StartDelayedAction(float delay) {
  if (!gameObject().activeInHierarchy()) return;
  // Without this an earlier pending cue would still fire beside the new one.
  StopRoutine(delayRoutine_);
  delayRoutine_ = StartRoutine(DelayedAction(delay));
}

void HintActionBase::Stop() {
  StopRoutine(delayRoutine_);
  StopAction();
}

bool HintActionBase::Has(bool present, const char* field) {
  if (present) return true;
  // Cues repeat, so one warning per component covers later skips, whichever field is missing.
  if (!reported_) {
    Log::Warning(gameObject().name() + ": the hint action has no " + field +
                 ", so its cue is skipped");
    reported_ = true;
  }
  return false;
}

Routine HintActionBase::DelayedAction(float delay) {
  if (delay > 0) co_await wait::Seconds(delay);
  DoAction();
}

}  // namespace velbrook::hoistling
