#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/startup.
void RegisterGameStartupModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
