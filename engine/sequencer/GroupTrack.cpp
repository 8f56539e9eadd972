/*
 * Registers the group track type, naming no clip type for it.
 */
#include "engine/sequencer/GroupTrack.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {

VELBROOK_TRACK(GroupTrack)

}  // namespace velbrook::engine
