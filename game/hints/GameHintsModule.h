#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/hints.
void RegisterGameHintsModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
