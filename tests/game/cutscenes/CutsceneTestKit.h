#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrar.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/TimelineAsset.h"
#include "game/input/IControlState.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Stands in for the crane and the characters: remembers every state it was given.
class CutsceneControlProbe : public Behaviour, public IControlState {
 public:
  std::vector<ControlState> applied;
  ControlState controlState() const override { return state_; }
  void SetControlState(ControlState state) override {
    applied.push_back(state);
    state_ = state;
  }
  static void Describe(TypeDescriber<CutsceneControlProbe>& d);

 private:
  ControlState state_ = ControlState::Normal;
};

// A timeline written inline; a data error fails the test.
std::shared_ptr<TimelineAsset> ParseTimeline(const std::string& json);

// An object with a director for `timeline`, inactive until the test is done setting it up.
PlayableDirector& MakeDirector(GameObject& object, std::shared_ptr<TimelineAsset> timeline);

CutsceneControlProbe& MakeCharacter(GameObject& object, const std::string& tag);

// The probes, findable by name in timelines.
void RegisterCutsceneProbes(engine::Registrar& r);

}  // namespace velbrook::hoistling
