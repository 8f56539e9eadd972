#pragma once

#include <string>

#include "engine/core/object/Ref.h"
#include "engine/sequencer/ExposedReference.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {
class Transform;
}

namespace velbrook::hoistling {

class EyesLookAt;

// While the clip plays, the bound character's eyes look at the clip's target, or at the active
// object named `tempTargetName`:
//   { "type": "LookAtTrack", "clips": [ { "start": 0, "duration": 2,
//     "tempTargetTrans": "Cheese" } ] }
// with the director's "references": { "Cheese": "ref:/Goal/Cheese" }.
class LookAtBehaviour : public engine::PlayableBehaviour {
 public:
  engine::ExposedReference<engine::Transform> tempTargetTrans;
  std::string tempTargetName;
  engine::Ref<EyesLookAt> eyesLookAt;
  bool clipPlayed = false;

  void ProcessFrame(engine::Playable& playable, const engine::FrameData& info,
                    engine::Object* playerData) override;
  void OnBehaviourPause(engine::Playable& playable, const engine::FrameData& info) override;
  void OnGraphStop(engine::Playable& playable) override;
  static void Describe(engine::TypeDescriber<LookAtBehaviour>& d);

 private:
  void Release();
  void LookAtNamed(EyesLookAt& eyes) const;
};

class LookAtClip : public engine::TemplateClip<LookAtBehaviour> {};

class LookAtTrack : public engine::TrackAsset {};

}  // namespace velbrook::hoistling
