#pragma once

#include "game/GameModules.h"
#include "game/core/StaticState.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {

// A test world for game code: the game's process-wide statics start fresh, as in a new run.
class GameTestWorld : public TestWorld {
 public:
  explicit GameTestWorld(TestWorldOptions options = {}) : TestWorld(WithGame(std::move(options))) {
    hoistling::StaticState::ResetAll();
  }
  ~GameTestWorld() { hoistling::StaticState::ResetAll(); }

 private:
  static TestWorldOptions WithGame(TestWorldOptions options) {
    std::vector<Module> modules = hoistling::GameModules();
    modules.insert(modules.end(), options.modules.begin(), options.modules.end());
    options.modules = std::move(modules);
    return options;
  }
};

}  // namespace velbrook::test
