#pragma once

#include <memory>

#include "engine/core/reflection/Enum.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {

// What the bound object is left as when the graph stops.
enum class PostPlaybackState { Active, Inactive, Revert, LeaveAsIs };
VELBROOK_ENUM(PostPlaybackState, Active, Inactive, Revert, LeaveAsIs)

// Keeps the bound object active while one of its clips is under the play head and inactive
// otherwise, as long as the graph plays. Unbound, it does nothing.
//   { "type": "ActivationTrack", "postPlaybackState": "Revert", "clips": [ { "start": 1,
//     "duration": 2 } ] }
class ActivationTrack : public TrackAsset {
 public:
  PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

  std::unique_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph, GameObject& owner,
                                                      int inputCount) override;

  static void Describe(TypeDescriber<ActivationTrack>& d);
};

// A span of activity; the track's mixer does the work.
class ActivationClip : public PlayableAsset {
 public:
  std::unique_ptr<PlayableBehaviour> CreateBehaviour(PlayableGraph&, GameObject&) override {
    return nullptr;
  }
};

}  // namespace velbrook::engine
