#pragma once

#include <vector>

#include "engine/core/loop/Engine.h"

namespace velbrook::test {

// The registrations of the folders a test binary links (its own folder's and those below it), in
// the order of EngineModules and GameModules; tests/CMakeLists.txt writes them for each binary.
std::vector<engine::Module> EngineTestModules();
// Only game test binaries have these.
std::vector<engine::Module> GameTestModules();

}  // namespace velbrook::test
