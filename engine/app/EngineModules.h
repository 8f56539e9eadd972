#pragma once

#include <vector>

#include "engine/core/loop/Engine.h"

namespace velbrook::engine {

// The engine's folder registrations in the order of ARCHITECTURE.md, then the game's own; the
// order breaks ties between systems of equal priority.
std::vector<Module> EngineModules(const std::vector<Module>& game = {});

}  // namespace velbrook::engine
