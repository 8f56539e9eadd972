#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/sequencer/Playable.h"

namespace velbrook::engine {

class GameObject;
class PlayableDirector;
class TimelineAsset;
struct SignalEmitter;

// Where a track's result goes: the object bound to the track. A graph has one output per
// output track of its timeline (TimelineAsset::GetOutputTracks, same index).
class PlayableOutput {
 public:
  // The track's name.
  const std::string& name() const;
  TrackAsset* track() const { return track_; }
  // The bound object (an object or a component); null when unbound or destroyed.
  Object* target() const { return target_.get(); }
  // Null unbinds the output: its clips and mixer get no bound object and its markers raise
  // nothing, until something is bound again. Only this graph is affected; the director's
  // binding stays as it was.
  void SetTarget(Object* target) { target_ = target; }
  // The track's mixer playable.
  Playable& sourcePlayable() const { return *mixer_; }

 private:
  friend class PlayableGraph;
  TrackAsset* track_ = nullptr;
  Playable* mixer_ = nullptr;
  Ref<Object> target_;
};

// The run-time instance of a timeline for one director: its playables, behaviours, outputs and
// marker state. Built when the director plays (or on RebuildGraph/Evaluate), torn down when it
// stops. Evaluation runs the tracks in output order; for each track: pauses of clips that left
// the play head, plays of clips that came under it, the mixer, then the clips' frames. A clip
// that lies entirely between two evaluations is never played, but its mixer still sees it as
// an input with its start and end. Signal markers passed are raised after all tracks.
class PlayableGraph {
 public:
  PlayableGraph(const PlayableGraph&) = delete;
  PlayableGraph& operator=(const PlayableGraph&) = delete;
  ~PlayableGraph();

  // False once torn down.
  bool IsValid() const { return valid_; }
  Playable& GetRootPlayable() const { return *root_; }
  // The timeline time of the last evaluation.
  double rootTime() const { return root_->time(); }

  int GetOutputCount() const { return static_cast<int>(outputs_.size()); }
  PlayableOutput& GetOutput(int index) const { return *outputs_.at(index); }
  PlayableOutput* FindOutput(const TrackAsset* track) const;

  // Null once the director is destroyed.
  PlayableDirector* director() const { return director_.get(); }
  const TimelineAsset& timeline() const { return *timeline_; }
  // An exposed reference's object, through the director.
  Object* ResolveReference(const std::string& name) const;

 private:
  friend class PlayableDirector;

  struct TrackState {
    TrackAsset* track;
    Playable* mixer;
    std::vector<Playable*> clips;
    bool muted;
  };
  struct MarkerState {
    const SignalEmitter* emitter;
    // The output whose target receives it, or -1 for the director's own object.
    int output;
    bool fired = false;
    bool firedEver = false;
  };

  PlayableGraph(PlayableDirector& director, std::shared_ptr<TimelineAsset> timeline);
  static std::shared_ptr<PlayableGraph> Build(PlayableDirector& director,
                                              std::shared_ptr<TimelineAsset> timeline);
  Playable& Add(Playable::Kind kind, TrackAsset* track, const TimelineClip* clip,
                std::unique_ptr<PlayableBehaviour> behaviour);
  void AddTrack(TrackAsset& track, GameObject& owner);

  // OnGraphStart for every behaviour, once.
  void Start();
  // Evaluates at timeline time `t`. With `transitions`, clips are played and paused as the
  // play head demands; without, only frames are sent to the clips under it. `holdEnd` keeps
  // clips that reach the timeline's end under a play head held there.
  void Evaluate(double t, const FrameData& info, bool transitions, bool holdEnd);
  void EvaluateTrack(size_t index, double t, const FrameData& info, bool transitions, bool holdEnd);
  // OnBehaviourPause for every clip that is playing.
  void PauseAll(const FrameData& info);
  // A new pass starts at `from`: markers before it count as passed (retroactive ones not,
  // when `retroactive`); markers raised once stay passed.
  void BeginPass(double from, bool retroactive);
  // Raises every marker not yet passed up to `t`, in time order.
  void FireSignals(double t);
  void Notify(Object* target, const SignalEmitter& emitter);
  // Pauses the playing clips, sends OnGraphStop, and invalidates the graph.
  void Destroy();
  // Makes an evaluation in progress stop calling out (the director paused, stopped or moved).
  void Interrupt() { ++epoch_; }
  bool Interrupted(uint64_t epoch) const { return !valid_ || epoch != epoch_; }

  std::shared_ptr<TimelineAsset> timeline_;
  Ref<PlayableDirector> director_;
  Ref<GameObject> owner_;
  std::vector<std::unique_ptr<Playable>> playables_;
  Playable* root_ = nullptr;
  std::vector<std::unique_ptr<PlayableOutput>> outputs_;
  std::vector<TrackState> tracks_;
  std::vector<MarkerState> markers_;
  uint64_t epoch_ = 0;
  bool valid_ = true;
  bool started_ = false;
};

}  // namespace velbrook::engine
