#pragma once

namespace velbrook::engine {

class Registrar;

// The kinds and systems of engine/video.
void RegisterVideoModule(Registrar& r);

}  // namespace velbrook::engine
