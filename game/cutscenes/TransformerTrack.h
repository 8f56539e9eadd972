#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "engine/sequencer/ExposedReference.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {
class Transform;
}

namespace velbrook::hoistling {

// While the clip plays, the clip's child object hangs under the bound object's
// TransformerParent; at the clip's end it goes back where it was.
//   { "type": "TransformerTrack", "clips": [ { "start": 1, "duration": 2,
//     "childTransform": "Cheese", "worldPositionStays": true } ] }
// with the director's "references": { "Cheese": "ref:/Cheese" }.
class TransformerBehaviour : public engine::PlayableBehaviour {
 public:
  engine::ExposedReference<engine::Transform> childTransform;
  bool worldPositionStays = true;
  bool clipPlayed = false;

  void ProcessFrame(engine::Playable& playable, const engine::FrameData& info,
                    engine::Object* playerData) override;
  void OnBehaviourPause(engine::Playable& playable, const engine::FrameData& info) override;
  static void Describe(engine::TypeDescriber<TransformerBehaviour>& d);

 private:
  engine::Ref<engine::Transform> child_;
  engine::Ref<engine::Transform> oldParent_;
  engine::Vector3 oldPosition_{0, 0, 0};
  engine::Vector3 oldScale_{1, 1, 1};
  engine::Quaternion oldRotation_{1, 0, 0, 0};
};

class TransformerClip : public engine::TemplateClip<TransformerBehaviour> {};

class TransformerTrack : public engine::TrackAsset {};

}  // namespace velbrook::hoistling
