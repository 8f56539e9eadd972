/*
 * Keeps a track's clips, markers and child tracks, and answers for the whole subtree or the chain
 * of parents by following those links. Both ways of creating a clip end in AddClip, which sets the
 * links and keeps the list sorted.
 */
#include "engine/sequencer/TrackAsset.h"

#include <algorithm>
#include <cassert>

#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {

std::unique_ptr<PlayableBehaviour> TrackAsset::CreateTrackMixer(PlayableGraph&, GameObject&, int) {
  return nullptr;
}

std::string TrackAsset::path() const {
  return parent_ ? parent_->path() + "/" + name() : name();
}

// A muted group silences its descendants without changing their own flags.
bool TrackAsset::IsMutedInHierarchy() const {
  for (const TrackAsset* t = this; t; t = t->parent_) {
    if (t->muted) return true;
  }
  return false;
}

double TrackAsset::end() const {
  double latest = 0;
  for (const auto& clip : clips_) latest = std::max(latest, clip->end());
  for (const SignalEmitter& marker : markers_) latest = std::max(latest, marker.time);
  for (const auto& child : children_) latest = std::max(latest, child->end());
  return latest;
}

TimelineClip& TrackAsset::CreateClip(double start, double duration) {
  const TrackKind* kind = TrackRegistry::Find(*this);
  assert(kind && kind->makeClip && "this track kind takes no clips");
  return AddClip(kind->makeClip(), start, duration);
}

// Markers are stored by value, so the returned reference may dangle once another marker is added.
SignalEmitter& TrackAsset::AddMarker(double time, std::string signal) {
  SignalEmitter& marker = markers_.emplace_back();
  marker.time = time;
  marker.signal = std::move(signal);
  return marker;
}

TimelineClip& TrackAsset::AddClip(std::unique_ptr<PlayableAsset> asset, double start,
                                  double duration) {
  auto clip = std::make_unique<TimelineClip>();
  clip->start = start;
  clip->duration = duration;
  clip->asset_ = std::move(asset);
  clip->track_ = this;
  // Stays valid through the push and the sort, which move only the owning pointers.
  TimelineClip& added = *clip;
  clips_.push_back(std::move(clip));
  SortClips();
  return added;
}

void TrackAsset::SortClips() {
  // Stable, so clips with equal starts keep the order they were added in.
  std::stable_sort(clips_.begin(), clips_.end(),
                   [](const auto& a, const auto& b) { return a->start < b->start; });
}

}  // namespace velbrook::engine
