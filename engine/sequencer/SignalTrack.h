#pragma once

#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {

// Markers only: its signals go to the receivers on the bound object (SignalReceiver). Markers
// on any other track go to that track's bound object the same way.
class SignalTrack : public TrackAsset {};

}  // namespace velbrook::engine
