#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/core.
void RegisterGameCoreModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
