#pragma once

#include <memory>
#include <vector>

#include "engine/sequencer/PlayableBehaviour.h"

namespace velbrook::engine {

class PlayableGraph;
class TimelineClip;
class TrackAsset;

// A node of a play graph: the root (the timeline), one mixer per output track whose inputs are
// the track's clips, and one per clip. Owned by the graph; valid while the graph lives.
class Playable {
 public:
  enum class Kind { Root, Mixer, Clip };

  Playable(const Playable&) = delete;
  Playable& operator=(const Playable&) = delete;

  Kind kind() const { return kind_; }
  PlayableGraph& graph() const { return *graph_; }
  PlayableBehaviour* behaviour() const { return behaviour_.get(); }
  template <class T>
  T* GetBehaviour() const {
    return dynamic_cast<T*>(behaviour_.get());
  }

  // Root and mixers: the timeline time of the last evaluation. Clips: the time inside the
  // clip's own content (clip-in included).
  double time() const { return time_; }
  // Root and mixers: the timeline's duration. Clips: the clip's length on the timeline.
  double duration() const;
  // The root's speed scales how fast the director's time advances (1 normal, 10 a skip).
  // Other playables keep a speed of 1.
  double GetSpeed() const { return speed_; }
  void SetSpeed(double speed);

  // Root: the mixers, in output order. Mixers: the track's clips in order of their start.
  int inputCount() const { return static_cast<int>(inputs_.size()); }
  Playable& GetInput(int index) const { return *inputs_.at(index); }
  // The input's blend weight at the last evaluation; 0 when it is not under the play head.
  float GetInputWeight(int index) const;

  // Clips: their clip, else null.
  const TimelineClip* clip() const { return clip_; }
  // Mixers and clips: their track, else null.
  TrackAsset* track() const { return track_; }
  // Clips: under the play head at the last evaluation.
  bool isUnderPlayHead() const { return underHead_; }
  // Clips: OnBehaviourPlay was called and no OnBehaviourPause since.
  bool isPlaying() const { return playing_; }

 private:
  friend class PlayableGraph;
  Playable(PlayableGraph& graph, Kind kind, TrackAsset* track, const TimelineClip* clip,
           std::unique_ptr<PlayableBehaviour> behaviour);

  PlayableGraph* graph_;
  Kind kind_;
  TrackAsset* track_;
  const TimelineClip* clip_;
  std::unique_ptr<PlayableBehaviour> behaviour_;
  std::vector<Playable*> inputs_;
  double time_ = 0;
  double speed_ = 1;
  float weight_ = 0;
  bool underHead_ = false;
  bool playing_ = false;
};

}  // namespace velbrook::engine
