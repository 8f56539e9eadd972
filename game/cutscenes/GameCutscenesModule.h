#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/cutscenes.
void RegisterGameCutscenesModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
