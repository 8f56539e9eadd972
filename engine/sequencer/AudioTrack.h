#pragma once

#include <memory>

#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {

class AudioClip;

// Plays its clips on the bound audio source (an AudioSource, or an object that has one): a clip
// starts on its first frame under the play head, at its local time (clip-in included), and
// stops when it leaves the head, when the director pauses or stops, or when the output is
// unbound. The sound runs on the source's own clock and is not resynchronised to the timeline.
//   { "type": "AudioTrack", "clips": [ { "start": 1, "duration": 2, "clipIn": 0.5,
//     "clip": "asset:sounds/ui_click", "volume": 0.8, "loop": false } ] }
class AudioTrack : public TrackAsset {};

class AudioPlayableAsset : public PlayableAsset {
 public:
  std::shared_ptr<AudioClip> clip;
  // Scaled by the clip's blend weight every frame.
  float volume = 1;
  bool loop = false;

  std::unique_ptr<PlayableBehaviour> CreateBehaviour(PlayableGraph& graph,
                                                     GameObject& owner) override;
  double duration() const override;

  static void Describe(TypeDescriber<AudioPlayableAsset>& d);
};

}  // namespace velbrook::engine
