#pragma once

namespace velbrook::engine {

class Registrar;

// The kinds of engine/core.
void RegisterCoreModule(Registrar& r);

}  // namespace velbrook::engine
