#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "engine/sequencer/BindingRef.h"

namespace velbrook::engine {

class PlayableGraph;
class TimelineAsset;
class TrackAsset;

// What happens when the play head reaches the timeline's end.
enum class DirectorWrapMode { Hold, Loop, None };
VELBROOK_ENUM(DirectorWrapMode, Hold, Loop, None)

// The clock a director's time follows.
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
VELBROOK_ENUM(DirectorUpdateMode, GameTime, UnscaledGameTime, Manual)

enum class DirectorState { Stopped, Playing, Paused };
VELBROOK_ENUM(DirectorState, Stopped, Playing, Paused)

// Plays a timeline on the objects of its scene.
//
// Scene data:
//   { "type": "PlayableDirector", "playableAsset": "asset:timelines/intro",
//     "playOnAwake": false, "extrapolationMode": "None", "timeUpdateMode": "GameTime",
//     "initialTime": 0,
//     "bindings": { "Mouse/Run": "ref:/Mouse#Animator", "Signals": "ref:/Mouse" },
//     "references": { "Follower": "ref:/Mouse" },
//     "played": [...], "paused": [...], "stopped": [...] }
// A binding key is a track's path ("Group/Child") or a track name; a name binds every track of
// that name. Bindings can be read and changed from code per track at any time.
//
// Time: directors are advanced by the sequencer system in the animation phase of the frame
// (after OnUpdate and routines), by the game clock (or the unscaled one) times the speed of the
// graph's root. Play() builds the graph and raises `played`; the first evaluation, at the
// current time, comes in the next animation phase, and each later one moves the play head on.
// Because the head moves in steps, a short clip at high speed may lie entirely between two
// evaluations: it is never played, and only its track's mixer sees it (with its start and
// end and the root time already past them).
//
// At the end: None evaluates once past the end (so every clip is paused and every marker
// raised) and stops; Hold keeps evaluating at the end, clips that reach the end staying under
// the play head; Loop ends the pass (clips paused, markers raised), starts a new one at 0 and
// carries the remainder over.
//
// Becoming inactive or disabled stops the director (so does destruction); with playOnAwake it
// plays again whenever it becomes active and enabled, the first time included.
class PlayableDirector : public Behaviour {
 public:
  bool playOnAwake = false;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  // Track path or name -> bound object, as written in scene data; read when a timeline is
  // first used.
  std::map<std::string, BindingRef> sceneBindings;
  // Exposed reference name -> object, for clips that name scene objects.
  std::map<std::string, BindingRef> exposedReferences;

  Event<PlayableDirector*> played;
  Event<PlayableDirector*> paused;
  Event<PlayableDirector*> stopped;

  const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
  // Stops the director first when the timeline changes.
  void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);

  // Stopped: builds the graph (if not built) and starts at the current time. Paused: resumes.
  // Playing: nothing.
  void Play();
  void Play(std::shared_ptr<TimelineAsset> asset);
  // Clips under the play head are paused; time stands still until Resume or Play.
  void Pause();
  void Resume();
  // Pauses the playing clips, sends OnGraphStop, tears the graph down, puts the play head at
  // initialTime and raises `stopped` (once, and only if it was playing or paused).
  void Stop();
  // Evaluates the graph at the current time now, building it if needed. Playing, clips are
  // played and paused as the play head demands; otherwise only frames are sent. No markers.
  void Evaluate();
  // Replaces the graph with a fresh one (behaviours made anew), keeping time and state.
  void RebuildGraph();

  // Where the play head goes on Stop, and so where the next Play starts.
  double initialTime() const { return initialTime_; }
  void SetInitialTime(double seconds);

  DirectorState state() const { return state_; }
  double time() const { return time_; }
  // Moves the play head without raising the markers in between.
  void SetTime(double seconds);
  double duration() const;
  // The speed of the graph's root; 1 when there is no graph. A new graph starts at 1.
  double GetSpeed() const;
  void SetSpeed(double speed);
  // Null while stopped (unless built by RebuildGraph or Evaluate).
  PlayableGraph* playableGraph() const { return graph_.get(); }

  // The object bound to a track (null when none or destroyed). Setting it also retargets the
  // track's output of a running graph.
  Object* GetGenericBinding(const TrackAsset* track);
  void SetGenericBinding(const TrackAsset* track, Object* target);
  void ClearGenericBinding(const TrackAsset* track) { SetGenericBinding(track, nullptr); }
  Object* GetReferenceValue(std::string_view name) const;
  void SetReferenceValue(const std::string& name, Object* target);

  void OnEnable() override;
  void OnDisable() override;

  // The sequencer system's step, once per frame while playing.
  void Tick(double gameDeltaTime, double unscaledDeltaTime);

  static void Describe(TypeDescriber<PlayableDirector>& d);

 private:
  void BuildGraph();
  void EnsureBindings();
  void Advance(double delta);
  // One playback evaluation at `t`; false when the director stopped, paused or moved meanwhile.
  bool Step(double t, bool holdEnd);
  bool StillPlaying(const std::shared_ptr<PlayableGraph>& graph) const;
  bool HoldsAtEnd(double t) const;

  std::shared_ptr<TimelineAsset> asset_;
  std::shared_ptr<PlayableGraph> graph_;
  // Bindings of asset_'s tracks; built from sceneBindings on first use of a timeline.
  std::map<const TrackAsset*, Ref<Object>> bindings_;
  const TimelineAsset* bindingsFor_ = nullptr;
  DirectorState state_ = DirectorState::Stopped;
  double time_ = 0;
  double initialTime_ = 0;
  bool evaluatePending_ = false;
};

}  // namespace velbrook::engine
