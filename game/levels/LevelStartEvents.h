#pragma once

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"

namespace velbrook::hoistling {

// Stands in for a level's opening cutscene in test levels: raises onLevelStart on its first
// frame and onLevelUnfolded once the level has had unfoldSeconds to unfold, so the scene can
// lock the crane and then hand it to the player.
class LevelStartEvents : public engine::Behaviour {
 public:
  float unfoldSeconds = 1;
  engine::Event<> onLevelStart;
  engine::Event<> onLevelUnfolded;

  void OnStart() override;

  static void Describe(engine::TypeDescriber<LevelStartEvents>& d);

 private:
  engine::Routine Unfold();
};

}  // namespace velbrook::hoistling
