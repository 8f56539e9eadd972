/*
 * Collects reset callbacks in one process-wide list and runs them in the order they were
 * registered.
 */
#include "game/core/StaticState.h"

#include <vector>

namespace velbrook::hoistling {
namespace {
// A function-local static is built on first use, so initialisers in other source files can
// register before this file's own statics exist.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

// Returns true so that a namespace-scope constant can make the call in its initialiser.
bool StaticState::Register(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void StaticState::ResetAll() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace velbrook::hoistling
