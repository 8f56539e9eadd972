#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/persistence.
void RegisterGamePersistenceModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
