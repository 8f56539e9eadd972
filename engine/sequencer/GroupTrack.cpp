#include "engine/sequencer/GroupTrack.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {}  // namespace velbrook::engine
