#pragma once

#include "game/core/StaticState.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {

// A test world for game code: the game's process-wide statics start fresh, as in a new run.
class GameTestWorld : public TestWorld {
 public:
  explicit GameTestWorld(TestWorldOptions options = {}) : TestWorld(options) {
    hoistling::StaticState::ResetAll();
  }
  ~GameTestWorld() { hoistling::StaticState::ResetAll(); }
};

}  // namespace velbrook::test
