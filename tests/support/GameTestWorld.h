#pragma once

#include "game/core/StaticState.h"
#include "tests/support/TestModules.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {

// A test world for game code: the game's folders up to the binary's own are registered, and the
// game's process-wide statics start fresh, as in a new run.
class GameTestWorld : public TestWorld {
 public:
  explicit GameTestWorld(TestWorldOptions options = {}) : TestWorld(WithGame(std::move(options))) {
    hoistling::StaticState::ResetAll();
  }
  ~GameTestWorld() { hoistling::StaticState::ResetAll(); }

 private:
  static TestWorldOptions WithGame(TestWorldOptions options) {
    std::vector<Module> modules = GameTestModules();
    modules.insert(modules.end(), options.modules.begin(), options.modules.end());
    options.modules = std::move(modules);
    return options;
  }
};

}  // namespace velbrook::test
