#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/objects.
void RegisterGameObjectsModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
