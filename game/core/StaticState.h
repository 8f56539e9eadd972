#pragma once

#include <functional>

namespace velbrook::hoistling {

// Game state that lives in statics for the whole process (progress arrays, loader lists).
// A run of the program starts with it fresh; tests that start many runs in one process
// reset it between them.
class StaticState {
 public:
  static bool Register(std::function<void()> reset);
  static void ResetAll();
};

}  // namespace velbrook::hoistling
