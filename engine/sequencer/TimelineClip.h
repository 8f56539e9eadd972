#pragma once

#include <memory>
#include <string>

#include "engine/sequencer/PlayableAsset.h"

namespace velbrook::engine {

class TrackAsset;

// One clip on a track: where it sits on the timeline and the data of its kind. A clip is under
// the play head from `start` up to, not including, its end.
class TimelineClip {
 public:
  std::string displayName;
  double start = 0;
  double duration = 0;
  // Where in its own content (a sound, an animation) the clip begins.
  double clipIn = 0;
  double timeScale = 1;
  // Blend weight ramps at either end; 0 for none.
  double easeInDuration = 0;
  double easeOutDuration = 0;

  double end() const { return start + duration; }
  // Time inside the clip's own content at timeline time `t`.
  double ToLocalTime(double t) const;
  // Blend weight at timeline time `t`: 0 outside the clip, 1 inside, ramps over the eases.
  float WeightAt(double t) const;

  PlayableAsset* asset() const { return asset_.get(); }
  template <class T>
  T* GetAsset() const {
    return dynamic_cast<T*>(asset_.get());
  }
  TrackAsset& parentTrack() const { return *track_; }

 private:
  friend class TrackAsset;
  std::unique_ptr<PlayableAsset> asset_;
  TrackAsset* track_ = nullptr;
};

}  // namespace velbrook::engine
