#pragma once

#include <functional>

namespace velbrook::engine {

class Engine;

// The program: reads the command line, opens a window (or runs headless), runs frames until
// the game quits or the run's length is reached, and always leaves through the quit path.
class App {
 public:
  // Called once the engine exists, before the first scene is asked for.
  using StartHook = std::function<void(Engine&)>;
  static int Run(int argc, char** argv, StartHook onStart = nullptr);
};

}  // namespace velbrook::engine
