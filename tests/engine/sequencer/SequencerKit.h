#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/Registrar.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TimelineAsset.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::test {

using namespace velbrook::engine;

// One callback as the sequencer made it.
struct Call {
  std::string what;   // "graph start", "play", "frame", "pause", "graph stop", "mix"
  std::string label;  // the clip's label; the track's name for "mix"
  double rootTime = 0;
  double localTime = 0;
  Object* target = nullptr;
  PlayState effectivePlayState = PlayState::Playing;
};

// Every call of every recording behaviour, in order.
std::vector<Call>& Journal();
// "what label" of the calls whose `what` is one of `kinds` (all when empty), with runs of the
// same line collapsed into one.
std::vector<std::string> Story(const std::vector<std::string>& kinds = {});

// A clip behaviour that writes every callback to the journal, and remembers whether it played
// the way the game's own clips do (a flag set on its first frame after a play).
class RecordingBehaviour : public PlayableBehaviour {
 public:
  std::string label;
  bool applied = false;

  void OnGraphStart(Playable& p) override;
  void OnGraphStop(Playable& p) override;
  void OnBehaviourPlay(Playable& p, const FrameData& info) override;
  void OnBehaviourPause(Playable& p, const FrameData& info) override;
  void ProcessFrame(Playable& p, const FrameData& info, Object* playerData) override;

  static void Describe(TypeDescriber<RecordingBehaviour>& d);
};

class RecordingClip : public TemplateClip<RecordingBehaviour> {};

// A track whose mixer writes "mix" every evaluation and applies, like the game's rescue logic,
// every clip whose end the root time has passed without it having been applied ("rescue").
class RecordingTrack : public TrackAsset {
 public:
  std::unique_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph, GameObject& owner,
                                                      int inputCount) override;
};

// A timeline read from JSON text; the test fails on any load error.
std::shared_ptr<TimelineAsset> TimelineFrom(const std::string& json);

// The recording track, findable by name in timeline files.
void RegisterSequencerProbes(engine::Registrar& r);

}  // namespace velbrook::test
