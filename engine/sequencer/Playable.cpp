/*
 * Builds one node of a playable graph and answers for its length, speed and input weights. A node
 * with a clip has that clip's duration, others the whole timeline's. Only the root's speed can be
 * set; other kinds ignore the call.
 */
#include "engine/sequencer/Playable.h"

#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TimelineAsset.h"

namespace velbrook::engine {

Playable::Playable(PlayableGraph& graph, Kind kind, TrackAsset* track, const TimelineClip* clip,
                   std::unique_ptr<PlayableBehaviour> behaviour)
    : graph_(&graph), kind_(kind), track_(track), clip_(clip), behaviour_(std::move(behaviour)) {}

double Playable::duration() const {
  return clip_ ? clip_->duration : graph_->timeline().duration();
}

void Playable::SetSpeed(double speed) {
  if (kind_ == Kind::Root) speed_ = speed;
}

float Playable::GetInputWeight(int index) const {
  return inputs_.at(index)->weight_;
}

}  // namespace velbrook::engine
