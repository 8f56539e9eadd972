#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/collectibles.
void RegisterGameCollectiblesModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
