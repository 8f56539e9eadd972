#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/presentation.
void RegisterGamePresentationModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
