#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/levels.
void RegisterGameLevelsModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
