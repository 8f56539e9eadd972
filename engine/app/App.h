#pragma once

#include <functional>
#include <vector>

#include "engine/core/loop/Engine.h"

namespace velbrook::engine {

// The program: reads the command line, opens a window (or runs headless), runs frames until
// the game quits or the run's length is reached, and always leaves through the quit path.
class App {
 public:
  // Called once the engine exists, before the first scene is asked for.
  using StartHook = std::function<void(Engine&)>;
  // The game's folder registrations follow the engine's own (EngineModules).
  static int Run(int argc, char** argv, const std::vector<Module>& gameModules = {},
                 StartHook onStart = nullptr);
};

}  // namespace velbrook::engine
