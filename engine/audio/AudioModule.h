#pragma once

namespace velbrook::engine {

class Registrar;

// The kinds and systems of engine/audio.
void RegisterAudioModule(Registrar& r);

}  // namespace velbrook::engine
