/*
 * Declares the single entry point that registers the workshop's component types.
 */
#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

void RegisterGameWorkshopModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
