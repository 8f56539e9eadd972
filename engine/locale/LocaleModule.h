#pragma once

namespace velbrook::engine {

class Registrar;

// The kinds and systems of engine/locale.
void RegisterLocaleModule(Registrar& r);

}  // namespace velbrook::engine
