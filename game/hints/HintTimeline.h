/*
 * Declares a hint action around a PlayableDirector, which is only forward declared here, so code
 * that calls the director must include its header.
 */
#pragma once

#include "engine/core/object/Ref.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::engine {
class PlayableDirector;
}

namespace velbrook::hoistling {

// A short cutscene as a cue.
class HintTimeline : public HintActionBase {
 public:
  engine::Ref<engine::PlayableDirector> timeline;

  void DoAction() override;
  void StopAction() override;
  static void Describe(engine::TypeDescriber<HintTimeline>& d);
};

}  // namespace velbrook::hoistling
