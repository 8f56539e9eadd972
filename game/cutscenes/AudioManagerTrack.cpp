#include "game/cutscenes/AudioManagerTrack.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

VELBROOK_TRACK(AudioManagerTrack, AudioManagerClip)

}  // namespace velbrook::hoistling
