#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/devtools.
void RegisterGameDevtoolsModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
