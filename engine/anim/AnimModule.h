#pragma once

namespace velbrook::engine {

class Registrar;

// The kinds and systems of engine/anim.
void RegisterAnimModule(Registrar& r);

}  // namespace velbrook::engine
