#pragma once

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// One attention cue the hint system can run: a bounce, a wiggle, an arrow, a spoken line.
class HintActionBase : public engine::Behaviour {
 public:
  virtual void DoAction() = 0;
  virtual void StopAction() = 0;

  // Runs the cue `delay` seconds from now, replacing a pending one; nothing while the object
  // is inactive.
  void StartDelayedAction(float delay);
  // Cancels a pending cue, then stops the running one.
  void Stop();

  static void Describe(engine::TypeDescriber<HintActionBase>& d);

 protected:
  // False, with a warning the first time, when `field` is not set; the cue is then skipped.
  bool Has(bool present, const char* field);

 private:
  engine::Routine DelayedAction(float delay);
  engine::RoutineHandle delayRoutine_;
  bool reported_ = false;
};

}  // namespace velbrook::hoistling
