#pragma once

namespace velbrook::engine {

class Registrar;

// The kinds and systems of engine/sequencer.
void RegisterSequencerModule(Registrar& r);

}  // namespace velbrook::engine
