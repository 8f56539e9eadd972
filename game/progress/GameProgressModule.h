#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/progress.
void RegisterGameProgressModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
