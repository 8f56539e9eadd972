#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/input.
void RegisterGameInputModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
