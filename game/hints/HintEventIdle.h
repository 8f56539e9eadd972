#pragma once

#include "engine/core/object/Event.h"
#include "game/hints/HintIdleAction.h"

namespace velbrook::hoistling {

// Now and then a cue wired in scene data.
class HintEventIdle : public HintIdleAction {
 public:
  engine::Event<> hintEvent;
  engine::Event<> stopEvent;

  HintEventIdle() {
    minTime = 8;
    maxTime = 16;
  }
  void StopAction() override { stopEvent.Invoke(); }
  static void Describe(engine::TypeDescriber<HintEventIdle>& d);

 protected:
  void Fire() override { hintEvent.Invoke(); }
};

}  // namespace velbrook::hoistling
