#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sequencer/ExposedReference.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {
class Transform;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

class EyesLookAt;

// While the clip plays, the bound character's eyes look at the clip's target, or at the active
// object named `tempTargetName`:
//   { "type": "LookAtTrack", "clips": [ { "start": 0, "duration": 2,
//     "tempTargetTrans": "Cheese" } ] }
// with the director's "references": { "Cheese": "ref:/Goal/Cheese" }.
class LookAtBehaviour : public PlayableBehaviour {
 public:
  ExposedReference<Transform> tempTargetTrans;
  std::string tempTargetName;
  Ref<EyesLookAt> eyesLookAt;
  bool clipPlayed = false;

  void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) override;
  void OnBehaviourPause(Playable& playable, const FrameData& info) override;
  void OnGraphStop(Playable& playable) override;
  static void Describe(TypeDescriber<LookAtBehaviour>& d);

 private:
  void Release();
  void LookAtNamed(EyesLookAt& eyes) const;
};

class LookAtClip : public TemplateClip<LookAtBehaviour> {};

class LookAtTrack : public TrackAsset {};

}  // namespace velbrook::hoistling
