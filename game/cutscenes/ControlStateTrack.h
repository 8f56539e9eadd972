#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"
#include "game/input/IControlState.h"

namespace velbrook::hoistling {

// Locks and releases the bound crane or character: its state is applied once per play, on the
// clip's first frame, and unless stayInState the character goes back to Normal when the clip
// ends. A Normal clip may also silence other tracks of its cutscene.
//   { "type": "ControlStateTrack", "clips": [ { "start": 0, "duration": 2,
//     "controlState": "Cutscene", "stayInState": false, "muteTrackNames": ["Hint"] } ] }
class ControlStateBehaviour : public engine::PlayableBehaviour {
 public:
  ControlState controlState = ControlState::Normal;
  bool stayInState = false;
  std::vector<std::string> muteTrackNames;
  double EndTime = 0;
  bool ClipPlayed = false;
  engine::Ref<IControlState> controller;

  void OnBehaviourPlay(engine::Playable& playable, const engine::FrameData& info) override;
  void ProcessFrame(engine::Playable& playable, const engine::FrameData& info,
                    engine::Object* playerData) override;
  void OnBehaviourPause(engine::Playable& playable, const engine::FrameData& info) override;
  // Applies the clip's state now, as its first frame does.
  void EnsureCorrectState(engine::Playable& playable, engine::Object* playerData);

  static void Describe(engine::TypeDescriber<ControlStateBehaviour>& d);

 private:
  friend class ControlStateMixer;
  void ReturnToNormal();
};

class ControlStateClip : public engine::TemplateClip<ControlStateBehaviour> {};

class ControlStateTrack : public engine::TrackAsset {
 public:
  std::unique_ptr<engine::PlayableBehaviour> CreateTrackMixer(engine::PlayableGraph& graph,
                                                              engine::GameObject& owner,
                                                              int inputCount) override;
};

// Applies the clips that a fast skip carried the play head over without playing them.
class ControlStateMixer : public engine::PlayableBehaviour {
 public:
  void ProcessFrame(engine::Playable& playable, const engine::FrameData& info,
                    engine::Object* playerData) override;

 private:
  double lastRootTime_ = 0;
};

}  // namespace velbrook::hoistling
