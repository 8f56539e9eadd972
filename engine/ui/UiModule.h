#pragma once

namespace velbrook::engine {

class Registrar;

// The kinds and systems of engine/ui.
void RegisterUiModule(Registrar& r);

}  // namespace velbrook::engine
