#pragma once

#include <vector>

#include "engine/core/loop/Engine.h"

namespace velbrook::hoistling {

// The game's folder registrations in the order of ARCHITECTURE.md, for App::Run and for
// anything else that starts an engine running the game.
std::vector<::velbrook::engine::Module> GameModules();

}  // namespace velbrook::hoistling
