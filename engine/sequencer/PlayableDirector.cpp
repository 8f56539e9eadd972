/*
 * Runs a timeline against a scene: it keeps the play state and the time, and owns the graph that
 * is evaluated. Play or Evaluate builds the graph on demand, Tick turns elapsed time into Advance,
 * and Advance applies the wrap mode through one or more Step calls. Stop drops the graph and
 * rewinds to the initial time. Graph callbacks and events may call back into the director, so
 * methods change state before calling out, hold a local copy of the graph, and check afterwards
 * that it is still the current one.
 */
#include "engine/sequencer/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/SequencerSystem.h"
#include "engine/sequencer/TimelineAsset.h"

namespace velbrook::engine {

void PlayableDirector::Describe(TypeDescriber<PlayableDirector>& d) {
  d.Base<Behaviour>()
      .Property("playableAsset", &PlayableDirector::playableAsset,
                &PlayableDirector::SetPlayableAsset)
      .Field("playOnAwake", &PlayableDirector::playOnAwake)
      .Field("extrapolationMode", &PlayableDirector::extrapolationMode)
      .Field("timeUpdateMode", &PlayableDirector::timeUpdateMode)
      .Property("initialTime", &PlayableDirector::initialTime, &PlayableDirector::SetInitialTime)
      .Field("bindings", &PlayableDirector::sceneBindings)
      .Field("references", &PlayableDirector::exposedReferences)
      .Field("played", &PlayableDirector::played)
      .Field("paused", &PlayableDirector::paused)
      .Field("stopped", &PlayableDirector::stopped)
      .Method("Play", static_cast<void (PlayableDirector::*)()>(&PlayableDirector::Play))
      .Method("Pause", &PlayableDirector::Pause)
      .Method("Resume", &PlayableDirector::Resume)
      .Method("Stop", &PlayableDirector::Stop)
      .Method("Evaluate", &PlayableDirector::Evaluate)
      .Method("RebuildGraph", &PlayableDirector::RebuildGraph);
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
  if (asset == asset_) return;
  // Stopping first means that the old graph is torn down, and stopped handlers run, while asset_
  // is still the old timeline.
  Stop();
  asset_ = std::move(asset);
}

void PlayableDirector::Play() {
  if (!asset_) {
    Log::Warningf("PlayableDirector on \"{}\" has no timeline to play", gameObject().name());
    return;
  }
  if (state_ == DirectorState::Playing) return;
  if (state_ == DirectorState::Paused) return Resume();
  if (!graph_) BuildGraph();
  // The local copy keeps the graph alive if a callback inside Start stops the director and clears
  // graph_.
  auto graph = graph_;
  state_ = DirectorState::Playing;
  // Makes the first Tick evaluate the starting time itself instead of stepping past it: from 0
  // with 0.02 s ticks, the evaluated times are 0, 0.02, 0.04.
  evaluatePending_ = true;
  graph->Start();
  if (!StillPlaying(graph)) return;
  graph->BeginPass(time_, true);
  played.Invoke(this);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
  SetPlayableAsset(std::move(asset));
  Play();
}

void PlayableDirector::Pause() {
  if (state_ != DirectorState::Playing) return;
  // Set before PauseAll, so a behaviour that calls Pause again from its callback returns at once.
  state_ = DirectorState::Paused;
  if (auto graph = graph_) {
    graph->Interrupt();
    FrameData info;
    info.effectiveSpeed = GetSpeed();
    info.effectivePlayState = PlayState::Paused;
    graph->PauseAll(info);
  }
  paused.Invoke(this);
}

void PlayableDirector::Resume() {
  // Time and graph are left as Pause had them; the next Tick carries on from time_.
  if (state_ != DirectorState::Paused) return;
  state_ = DirectorState::Playing;
  played.Invoke(this);
}

void PlayableDirector::Stop() {
  // The graph is detached and every field reset before Destroy, so a callback that calls Stop
  // again finds nothing left to do. A graph made by Evaluate on a stopped director is destroyed
  // too, but without a stopped event.
  auto graph = std::move(graph_);
  graph_.reset();
  bool wasRunning = state_ != DirectorState::Stopped;
  state_ = DirectorState::Stopped;
  evaluatePending_ = false;
  time_ = initialTime_;
  if (graph) graph->Destroy();
  if (wasRunning) stopped.Invoke(this);
}

// Shows the current time in any state without moving it. A graph built here is not started,
// deltaTime stays 0 and, unlike in Step, FireSignals is not called.
void PlayableDirector::Evaluate() {
  if (!asset_) return;
  if (!graph_) BuildGraph();
  auto graph = graph_;
  FrameData info;
  info.effectiveSpeed = GetSpeed();
  info.evaluationType = EvaluationType::Evaluate;
  bool playing = state_ == DirectorState::Playing;
  info.effectivePlayState = playing ? PlayState::Playing : PlayState::Paused;
  graph->Evaluate(time_, info, playing, HoldsAtEnd(time_));
}

void PlayableDirector::RebuildGraph() {
  if (!asset_) return;
  auto old = std::move(graph_);
  graph_.reset();
  if (old) old->Destroy();
  BuildGraph();
  if (state_ == DirectorState::Stopped) return;
  auto graph = graph_;
  graph->Start();
  // StillPlaying would not do here, because a paused director also rebuilds and has to pass this
  // check.
  if (graph_ != graph) return;
  graph->BeginPass(time_, false);
  evaluatePending_ = state_ == DirectorState::Playing;
}

void PlayableDirector::SetTime(double seconds) {
  // Moving time_ here keeps the jump out of the next deltaTime: after a seek from 1 to 5, a tick
  // of 0.02 reports 0.02, not 4.02. Nothing is evaluated until the next Tick or Evaluate.
  time_ = std::max(0.0, seconds);
  if (!graph_) return;
  graph_->Interrupt();
  graph_->BeginPass(time_, false);
}

void PlayableDirector::SetInitialTime(double seconds) {
  initialTime_ = std::max(0.0, seconds);
  if (state_ == DirectorState::Stopped) time_ = initialTime_;
}

double PlayableDirector::duration() const {
  return asset_ ? asset_->duration() : 0;
}

double PlayableDirector::GetSpeed() const {
  // Speed lives on the graph's root, so it lasts only as long as that graph; a new one begins at
  // 1.
  return graph_ ? graph_->GetRootPlayable().GetSpeed() : 1;
}

void PlayableDirector::SetSpeed(double speed) {
  if (graph_) graph_->GetRootPlayable().SetSpeed(speed);
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) {
  EnsureBindings();
  auto it = bindings_.find(track);
  return it == bindings_.end() ? nullptr : it->second.get();
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* target) {
  if (!track) return;
  // Must come before the write, or a later first fill for this asset would clear the new binding.
  EnsureBindings();
  bindings_[track] = target;
  if (!graph_) return;
  if (PlayableOutput* output = graph_->FindOutput(track)) output->SetTarget(target);
}

Object* PlayableDirector::GetReferenceValue(std::string_view name) const {
  auto it = exposedReferences.find(std::string(name));
  return it == exposedReferences.end() ? nullptr : it->second.target.get();
}

void PlayableDirector::SetReferenceValue(const std::string& name, Object* target) {
  exposedReferences[name].target = target;
}

void PlayableDirector::OnEnable() {
  if (auto* system = Engine::Current().GetSystem<SequencerSystem>()) system->Add(*this);
  if (playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
  Stop();
  if (auto* system = Engine::Current().GetSystem<SequencerSystem>()) system->Remove(*this);
}

void PlayableDirector::Tick(double gameDeltaTime, double unscaledDeltaTime) {
  if (state_ != DirectorState::Playing || !graph_) return;
  if (timeUpdateMode == DirectorUpdateMode::Manual) return;
  if (evaluatePending_) {
    evaluatePending_ = false;
    Step(time_, HoldsAtEnd(time_));
    return;
  }
  double delta =
      timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? unscaledDeltaTime : gameDeltaTime;
  Advance(delta * GetSpeed());
}

void PlayableDirector::BuildGraph() {
  EnsureBindings();
  graph_ = PlayableGraph::Build(*this, asset_);
}

void PlayableDirector::EnsureBindings() {
  // Filled once per asset, so targets set through SetGenericBinding survive RebuildGraph.
  if (bindingsFor_ == asset_.get()) return;
  bindingsFor_ = asset_.get();
  bindings_.clear();
  if (!asset_) return;
  std::vector<TrackAsset*> tracks = asset_->GetOutputTracks();
  for (const auto& [key, binding] : sceneBindings) {
    bool found = false;
    for (TrackAsset* track : tracks) {
      if (track->path() != key) continue;
      bindings_[track] = binding.target;
      found = true;
    }
    // Names are tried only when no path matched, and one name can then bind several tracks.
    for (TrackAsset* track : found ? std::vector<TrackAsset*>{} : tracks) {
      if (track->name() != key) continue;
      bindings_[track] = binding.target;
      found = true;
    }
    if (!found)
      Log::Warningf("PlayableDirector on \"{}\": timeline \"{}\" has no track \"{}\" to bind",
                    gameObject().name(), asset_->name(), key);
  }
}

void PlayableDirector::Advance(double delta) {
  auto graph = graph_;
  const double end = duration();
  // The lower clamp matters for negative speeds, which would otherwise run below 0.
  const double next = std::max(0.0, time_ + delta);
  if (next < end) {
    Step(next, false);
    return;
  }
  switch (extrapolationMode) {
    case DirectorWrapMode::Hold:
      Step(end, true);
      return;
    case DirectorWrapMode::None:
      // A false Step means a callback has already changed playback; stopping then could end what
      // it started.
      if (Step(next, false)) Stop();
      return;
    case DirectorWrapMode::Loop:
      // An empty timeline cannot wrap, as fmod by 0 gives NaN.
      if (end <= 0) {
        Step(end, true);
        return;
      }
      // The end is evaluated before wrapping so the tail is not skipped. With an end of 4 and next
      // at 5, the steps are 4, then 1; with next at 9 they are the same, as whole extra loops are
      // dropped.
      if (!Step(end, false)) return;
      graph->BeginPass(0, false);
      Step(std::fmod(next, end), false);
      return;
  }
}

bool PlayableDirector::Step(double t, bool holdEnd) {
  auto graph = graph_;
  const uint64_t epoch = graph->epoch_;
  FrameData info;
  info.deltaTime = t - time_;
  info.effectiveSpeed = GetSpeed();
  // Set after deltaTime is taken from the old value and before Evaluate, so callbacks that read
  // the director see the new time.
  time_ = t;
  graph->Evaluate(t, info, true, holdEnd);
  // StillPlaying alone cannot notice a callback that paused and resumed, since graph and state end
  // up the same; the epoch comparison covers passes cut short that way.
  if (!StillPlaying(graph) || graph->epoch_ != epoch) return false;
  graph->FireSignals(t);
  return StillPlaying(graph) && graph->epoch_ == epoch;
}

bool PlayableDirector::StillPlaying(const std::shared_ptr<PlayableGraph>& graph) const {
  return graph_ == graph && graph->IsValid() && state_ == DirectorState::Playing;
}

bool PlayableDirector::HoldsAtEnd(double t) const {
  return extrapolationMode == DirectorWrapMode::Hold && t >= duration();
}

}  // namespace velbrook::engine
