/*
 * Builds the run-time copy of a timeline and runs it for a director. Build adds a root, then for
 * each output track a mixer fed by its clips, plus one entry in tracks_ and one in outputs_ at the
 * same index, which evaluation and markers rely on. Evaluate walks the tracks and calls
 * behaviours; FireSignals then raises the markers that came due. Behaviours and receivers can
 * pause, stop or move the director while being called, so these loops remember epoch_ at entry and
 * leave once it changes or the graph is no longer valid.
 */
#include "engine/sequencer/PlayableGraph.h"

#include <algorithm>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/sequencer/BindingRef.h"
#include "engine/sequencer/ExposedReference.h"
#include "engine/sequencer/INotificationReceiver.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/TimelineAsset.h"

namespace velbrook::engine {
namespace {

// The start is inside and the end outside, so clips 0-2 and 2-4 at t = 2 give only the second.
// With holdEnd a clip that reaches the timeline's end stays under a head at or past it: with end
// 4, clip 2-4 still counts at t = 4.
bool IsUnderPlayHead(const TimelineClip& clip, double t, bool holdEnd, double timelineEnd) {
  if (clip.duration <= 0 || t < clip.start) return false;
  return t < clip.end() || (holdEnd && clip.end() >= timelineEnd);
}

}  // namespace

Object* ResolveExposedReference(const PlayableGraph& graph, const std::string& name) {
  return graph.ResolveReference(name);
}

const std::string& PlayableOutput::name() const {
  return track_->name();
}

PlayableGraph::PlayableGraph(PlayableDirector& director, std::shared_ptr<TimelineAsset> timeline)
    : timeline_(std::move(timeline)), director_(&director), owner_(&director.gameObject()) {}

PlayableGraph::~PlayableGraph() = default;

std::shared_ptr<PlayableGraph> PlayableGraph::Build(PlayableDirector& director,
                                                    std::shared_ptr<TimelineAsset> timeline) {
  std::shared_ptr<PlayableGraph> graph(new PlayableGraph(director, std::move(timeline)));
  graph->root_ = &graph->Add(Playable::Kind::Root, nullptr, nullptr, nullptr);
  for (TrackAsset* track : graph->timeline_->GetOutputTracks())
    graph->AddTrack(*track, director.gameObject());
  for (const SignalEmitter& marker : graph->timeline_->markers)
    graph->markers_.push_back({&marker, -1});
  return graph;
}

Playable& PlayableGraph::Add(Playable::Kind kind, TrackAsset* track, const TimelineClip* clip,
                             std::unique_ptr<PlayableBehaviour> behaviour) {
  // Each playable is allocated on its own, so the raw pointers in root_, inputs_ and the track
  // states stay valid when the vector grows.
  playables_.push_back(
      std::unique_ptr<Playable>(new Playable(*this, kind, track, clip, std::move(behaviour))));
  return *playables_.back();
}

void PlayableGraph::AddTrack(TrackAsset& track, GameObject& owner) {
  // Taken before anything is pushed, so it is the place this track will have in both outputs_ and
  // tracks_; its markers store it.
  int index = static_cast<int>(outputs_.size());
  int clipCount = static_cast<int>(track.clips().size());
  Playable& mixer =
      Add(Playable::Kind::Mixer, &track, nullptr, track.CreateTrackMixer(*this, owner, clipCount));
  root_->inputs_.push_back(&mixer);
  // Muting is read once here, and evaluation and signals use this copy rather than asking the
  // track again.
  TrackState state{&track, &mixer, {}, track.IsMutedInHierarchy()};
  for (const auto& clip : track.clips()) {
    auto behaviour = clip->asset() ? clip->asset()->CreateBehaviour(*this, owner) : nullptr;
    Playable& p = Add(Playable::Kind::Clip, &track, clip.get(), std::move(behaviour));
    mixer.inputs_.push_back(&p);
    state.clips.push_back(&p);
  }
  tracks_.push_back(std::move(state));
  auto output = std::make_unique<PlayableOutput>();
  output->track_ = &track;
  output->mixer_ = &mixer;
  output->target_ = director_->GetGenericBinding(&track);
  outputs_.push_back(std::move(output));
  for (const SignalEmitter& marker : track.markers()) markers_.push_back({&marker, index});
}

PlayableOutput* PlayableGraph::FindOutput(const TrackAsset* track) const {
  for (const auto& output : outputs_) {
    if (output->track_ == track) return output.get();
  }
  return nullptr;
}

// Gives null when the director is gone, even if the graph is still held by someone.
Object* PlayableGraph::ResolveReference(const std::string& name) const {
  PlayableDirector* director = director_.get();
  return director ? director->GetReferenceValue(name) : nullptr;
}

void PlayableGraph::Start() {
  if (started_ || !valid_) return;
  // Set before the callbacks, so a nested Start does nothing and a Destroy from inside
  // OnGraphStart still sends OnGraphStop. The loop then ends because valid_ is false.
  started_ = true;
  for (size_t i = 0; i < playables_.size() && valid_; ++i) {
    Playable& p = *playables_[i];
    if (p.behaviour_) p.behaviour_->OnGraphStart(p);
  }
}

void PlayableGraph::Evaluate(double t, const FrameData& info, bool transitions, bool holdEnd) {
  if (!valid_) return;
  uint64_t epoch = epoch_;
  root_->time_ = t;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    if (tracks_[i].muted) continue;
    EvaluateTrack(i, t, info, transitions, holdEnd);
    if (Interrupted(epoch)) return;
  }
}

void PlayableGraph::EvaluateTrack(size_t index, double t, const FrameData& info, bool transitions,
                                  bool holdEnd) {
  const uint64_t epoch = epoch_;
  TrackState& state = tracks_[index];
  const PlayableOutput& output = *outputs_[index];
  const double timelineEnd = timeline_->duration();
  state.mixer->time_ = t;
  // State is worked out for the whole track before any callback, so the mixer and behaviours see
  // all of its clips at the same t.
  for (Playable* p : state.clips) {
    p->underHead_ = IsUnderPlayHead(*p->clip_, t, holdEnd, timelineEnd);
    // A held head can stand at or past the clip's end, so the weight is taken no later than the
    // end. Local time below is not limited this way.
    p->weight_ = p->underHead_ ? p->clip_->WeightAt(std::min(t, p->clip_->end())) : 0;
    p->time_ = p->clip_->ToLocalTime(t);
  }
  auto clipInfo = [&](const Playable& p) {
    FrameData d = info;
    d.weight = p.weight_;
    return d;
  };
  if (transitions) {
    // Pauses come before plays, so at a cut the outgoing clip lets go before the incoming one
    // starts. A clip paused here has already left the head, so its weight is 0.
    for (Playable* p : state.clips) {
      if (!p->playing_ || p->underHead_) continue;
      p->playing_ = false;
      if (p->behaviour_) p->behaviour_->OnBehaviourPause(*p, clipInfo(*p));
      if (Interrupted(epoch)) return;
    }
    for (Playable* p : state.clips) {
      if (p->playing_ || !p->underHead_) continue;
      // The flag changes before the call: if the callback tears the graph down, PauseAll finds
      // this clip playing and pauses it.
      p->playing_ = true;
      if (p->behaviour_) p->behaviour_->OnBehaviourPlay(*p, clipInfo(*p));
      if (Interrupted(epoch)) return;
    }
  }
  // The mixer runs even with no clip under the head, so it can act on gaps and on clips that were
  // stepped over.
  if (PlayableBehaviour* mixer = state.mixer->behaviour_.get()) {
    mixer->ProcessFrame(*state.mixer, info, output.target());
    if (Interrupted(epoch)) return;
  }
  for (Playable* p : state.clips) {
    if (!p->underHead_ || !p->behaviour_) continue;
    p->behaviour_->ProcessFrame(*p, clipInfo(*p), output.target());
    if (Interrupted(epoch)) return;
  }
}

// Does not stop on an epoch change, since each playing clip must get its pause even when a
// callback interrupts. Clearing playing_ first keeps a nested call from pausing the same clip
// twice.
void PlayableGraph::PauseAll(const FrameData& info) {
  for (TrackState& state : tracks_) {
    for (Playable* p : state.clips) {
      if (!p->playing_) continue;
      p->playing_ = false;
      FrameData d = info;
      d.weight = p->weight_;
      if (p->behaviour_) p->behaviour_->OnBehaviourPause(*p, d);
    }
  }
}

void PlayableGraph::BeginPass(double from, bool retroactive) {
  for (MarkerState& m : markers_) {
    if (m.emitter->emitOnce && m.firedEver) {
      m.fired = true;
      continue;
    }
    // With from = 2, a marker at 1 counts as passed while one at exactly 2 is still due. A
    // retroactive marker at 1 stays due only if the caller asks for it.
    m.fired = m.emitter->time < from && !(retroactive && m.emitter->retroactive);
  }
}

void PlayableGraph::FireSignals(double t) {
  if (!valid_) return;
  const uint64_t epoch = epoch_;
  std::vector<MarkerState*> due;
  for (MarkerState& m : markers_) {
    if (!m.fired && m.emitter->time <= t) due.push_back(&m);
  }
  // Markers at equal times keep their build order: track markers in output order, then the
  // timeline's own.
  std::stable_sort(due.begin(), due.end(), [](const MarkerState* a, const MarkerState* b) {
    return a->emitter->time < b->emitter->time;
  });
  for (MarkerState* m : due) {
    if (Interrupted(epoch)) return;
    // An earlier reaction may have caused this marker to be marked as passed since the list was
    // made.
    if (m->fired) continue;
    m->fired = true;
    m->firedEver = true;
    if (m->output < 0) {
      Notify(owner_.get(), *m->emitter);
    } else if (!tracks_[m->output].muted) {
      Notify(outputs_[m->output]->target(), *m->emitter);
    }
  }
}

void PlayableGraph::Notify(Object* target, const SignalEmitter& emitter) {
  GameObject* object = BindingAs<GameObject>(target);
  if (!object) return;
  // Held by reference: a reaction may destroy the receivers after it.
  std::vector<Ref<INotificationReceiver>> receivers;
  for (INotificationReceiver* r : object->GetComponents<INotificationReceiver>())
    receivers.emplace_back(r);
  for (const auto& receiver : receivers) {
    INotificationReceiver* r = receiver.get();
    if (!r) continue;
    auto* behaviour = dynamic_cast<Behaviour*>(r);
    // Checked at the receiver's turn, so one disabled by an earlier reaction is skipped. Receivers
    // that are not Behaviours have no such state and are called regardless.
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    r->OnNotify(*root_, emitter);
  }
}

void PlayableGraph::Destroy() {
  if (!valid_) return;
  // Invalidated before any callback, so a nested Destroy returns at once and a running evaluation
  // stops. Pauses go out before OnGraphStop, which is sent only if Start ran.
  valid_ = false;
  ++epoch_;
  FrameData info;
  info.effectiveSpeed = root_->speed_;
  info.effectivePlayState = PlayState::Paused;
  PauseAll(info);
  if (!started_) return;
  for (auto& p : playables_) {
    if (p->behaviour_) p->behaviour_->OnGraphStop(*p);
  }
}

}  // namespace velbrook::engine
