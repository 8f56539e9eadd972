#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Stands in for a level's opening cutscene in test levels: raises onLevelStart on its first
// frame and onLevelUnfolded once the level has had unfoldSeconds to unfold, so the scene can
// lock the crane and then hand it to the player.
class LevelStartEvents : public Behaviour {
 public:
  float unfoldSeconds = 1;
  Event<> onLevelStart;
  Event<> onLevelUnfolded;

  void OnStart() override;

  static void Describe(TypeDescriber<LevelStartEvents>& d);

 private:
  Routine Unfold();
};

}  // namespace velbrook::hoistling
