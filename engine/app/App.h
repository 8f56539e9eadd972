#pragma once

namespace velbrook::engine {

// The program: reads the command line, opens a window (or runs headless), runs frames until
// the game quits or the run's length is reached, and always leaves through the quit path.
class App {
 public:
  static int Run(int argc, char** argv);
};

}  // namespace velbrook::engine
