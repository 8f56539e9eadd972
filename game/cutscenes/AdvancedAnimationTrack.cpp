#include "game/cutscenes/AdvancedAnimationTrack.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::hoistling {}  // namespace velbrook::hoistling
