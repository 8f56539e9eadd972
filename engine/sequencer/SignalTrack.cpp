/*
 * Registers the track kind without a clip kind, so a timeline file can't give it clips.
 */
#include "engine/sequencer/SignalTrack.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {

VELBROOK_TRACK(SignalTrack)

}  // namespace velbrook::engine
