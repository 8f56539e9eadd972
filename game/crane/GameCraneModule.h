#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/crane.
void RegisterGameCraneModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
