#pragma once

namespace velbrook::engine {

class Registrar;

// The kinds and systems of engine/physics.
void RegisterPhysicsModule(Registrar& r);

}  // namespace velbrook::engine
