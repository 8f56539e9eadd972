#pragma once

namespace velbrook::engine {

class Object;
class Playable;

enum class EvaluationType { Evaluate, Playback };
enum class PlayState { Paused, Playing };

// What one evaluation tells a behaviour.
struct FrameData {
  // Timeline time the play head moved in this evaluation (0 for a first or a manual one).
  double deltaTime = 0;
  // The clip's blend weight at the play head; 1 for mixers.
  float weight = 1;
  // The speed of the graph's root.
  double effectiveSpeed = 1;
  // Playback while the director plays; Evaluate for PlayableDirector::Evaluate.
  EvaluationType evaluationType = EvaluationType::Playback;
  // Paused when a pause comes from the director pausing or stopping, not from the clip's end.
  PlayState effectivePlayState = PlayState::Playing;
};

// The run-time object of one clip, or of a track's mixer, in one play graph. Every callback may
// play, pause, stop or destroy the director; the graph stops calling out as soon as it does.
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;

  // Once, when the graph first plays.
  virtual void OnGraphStart(Playable&) {}
  // Once, when a started graph is torn down (stop, rebuild, the director's end); the last call.
  virtual void OnGraphStop(Playable&) {}
  // The clip came under the play head during playback, or the director resumed over it.
  virtual void OnBehaviourPlay(Playable&, const FrameData&) {}
  // The clip left the play head, or the director paused or stopped while it was under it.
  virtual void OnBehaviourPause(Playable&, const FrameData&) {}
  // Clips: every evaluation while under the play head. Mixers: every evaluation, before the
  // clips of their track. `playerData` is the track's bound object; null when the output is
  // unbound.
  virtual void ProcessFrame(Playable&, const FrameData&, Object* /*playerData*/) {}
};

}  // namespace velbrook::engine
