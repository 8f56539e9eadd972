#pragma once

namespace velbrook::engine {
class Registrar;
}

namespace velbrook::hoistling {

// The kinds of game/audio.
void RegisterGameAudioModule(::velbrook::engine::Registrar& r);

}  // namespace velbrook::hoistling
