/*
 * Registers the track type together with its own clip type.
 */
#include "game/cutscenes/AudioManagerTrack.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::hoistling {

VELBROOK_TRACK(AudioManagerTrack, AudioManagerClip)

}  // namespace velbrook::hoistling
