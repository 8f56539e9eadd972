#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/menus.
void RegisterGameMenusModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
