#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"
#include "game/input/IControlState.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Locks and releases the bound crane or character: its state is applied once per play, on the
// clip's first frame, and unless stayInState the character goes back to Normal when the clip
// ends. A Normal clip may also silence other tracks of its cutscene.
//   { "type": "ControlStateTrack", "clips": [ { "start": 0, "duration": 2,
//     "controlState": "Cutscene", "stayInState": false, "muteTrackNames": ["Hint"] } ] }
class ControlStateBehaviour : public PlayableBehaviour {
 public:
  ControlState controlState = ControlState::Normal;
  bool stayInState = false;
  std::vector<std::string> muteTrackNames;
  double EndTime = 0;
  bool ClipPlayed = false;
  Ref<IControlState> controller;

  void OnBehaviourPlay(Playable& playable, const FrameData& info) override;
  void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) override;
  void OnBehaviourPause(Playable& playable, const FrameData& info) override;
  // Applies the clip's state now, as its first frame does.
  void EnsureCorrectState(Playable& playable, Object* playerData);

  static void Describe(TypeDescriber<ControlStateBehaviour>& d);

 private:
  friend class ControlStateMixer;
  void ReturnToNormal();
};

class ControlStateClip : public TemplateClip<ControlStateBehaviour> {};

class ControlStateTrack : public TrackAsset {
 public:
  std::unique_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph, GameObject& owner,
                                                      int inputCount) override;
};

// Applies the clips that a fast skip carried the play head over without playing them.
class ControlStateMixer : public PlayableBehaviour {
 public:
  void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) override;

 private:
  double lastRootTime_ = 0;
};

}  // namespace velbrook::hoistling
