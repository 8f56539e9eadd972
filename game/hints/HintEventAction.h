/*
 * Maps the start and the stop of a hint cue to one event each, so that the events' listeners do
 * the actual showing and hiding.
 */
#pragma once

#include "engine/core/object/Event.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::hoistling {

// A cue wired in scene data.
class HintEventAction : public HintActionBase {
 public:
  engine::Event<> hintEvent;
  engine::Event<> stopEvent;

  void DoAction() override { hintEvent.Invoke(); }
  void StopAction() override { stopEvent.Invoke(); }
  static void Describe(engine::TypeDescriber<HintEventAction>& d);
};

}  // namespace velbrook::hoistling
