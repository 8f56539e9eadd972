#include "engine/sequencer/SignalTrack.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {}  // namespace velbrook::engine
