#pragma once

#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {

// Holds child tracks; has no output of its own.
class GroupTrack : public TrackAsset {
 public:
  bool isGroup() const override { return true; }
};

}  // namespace velbrook::engine
