#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Object.h"
#include "engine/sequencer/SignalAsset.h"
#include "engine/sequencer/TimelineClip.h"

namespace velbrook::engine {

class GameObject;
class PlayableBehaviour;
class PlayableGraph;
class TimelineAsset;

// A track of a timeline: clips of one kind, signal markers, and for group tracks child tracks.
// Track kinds derive from it and are registered with TrackRegistry::Register.
class TrackAsset : public Object {
 public:
  // A muted track gets an output but is never evaluated; takes effect when a graph is built.
  bool muted = false;

  virtual bool isGroup() const { return false; }

  // Called once per graph build, before the behaviours of its clips are made, so a kind may
  // adjust its clips' data first. Returns the track's mixer, or null for none.
  virtual std::unique_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph,
                                                              GameObject& owner, int inputCount);

  // Clips in order of their start.
  const std::vector<std::unique_ptr<TimelineClip>>& clips() const { return clips_; }
  const std::vector<std::unique_ptr<TrackAsset>>& children() const { return children_; }
  std::vector<SignalEmitter>& markers() { return markers_; }
  const std::vector<SignalEmitter>& markers() const { return markers_; }

  TrackAsset* parent() const { return parent_; }
  TimelineAsset* timeline() const { return timeline_; }
  // "Group/Child" from the timeline's root.
  std::string path() const;
  bool IsMutedInHierarchy() const;
  // The latest clip end or marker time on this track and its children.
  double end() const;

  // A clip of the kind this track's registration names.
  TimelineClip& CreateClip(double start, double duration);
  template <class C>
  TimelineClip& CreateClip(double start, double duration) {
    return AddClip(std::make_unique<C>(), start, duration);
  }
  SignalEmitter& AddMarker(double time, std::string signal);

 private:
  friend class TimelineAsset;
  TimelineClip& AddClip(std::unique_ptr<PlayableAsset> asset, double start, double duration);
  void SortClips();

  std::vector<std::unique_ptr<TimelineClip>> clips_;
  std::vector<std::unique_ptr<TrackAsset>> children_;
  std::vector<SignalEmitter> markers_;
  TrackAsset* parent_ = nullptr;
  TimelineAsset* timeline_ = nullptr;
};

}  // namespace velbrook::engine
