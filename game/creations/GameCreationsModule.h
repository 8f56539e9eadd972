/*
 * Declares the registration of the creation types, needing only a forward-declared Registrar.
 */
#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

void RegisterGameCreationsModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
