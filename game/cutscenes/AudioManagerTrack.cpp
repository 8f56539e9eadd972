#include "game/cutscenes/AudioManagerTrack.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::hoistling {}  // namespace velbrook::hoistling
