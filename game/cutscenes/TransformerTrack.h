#pragma once

#include "engine/core/Math.h"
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

// While the clip plays, the clip's child object hangs under the bound object's
// TransformerParent; at the clip's end it goes back where it was.
//   { "type": "TransformerTrack", "clips": [ { "start": 1, "duration": 2,
//     "childTransform": "Cheese", "worldPositionStays": true } ] }
// with the director's "references": { "Cheese": "ref:/Cheese" }.
class TransformerBehaviour : public PlayableBehaviour {
 public:
  ExposedReference<Transform> childTransform;
  bool worldPositionStays = true;
  bool clipPlayed = false;

  void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) override;
  void OnBehaviourPause(Playable& playable, const FrameData& info) override;
  static void Describe(TypeDescriber<TransformerBehaviour>& d);

 private:
  Ref<Transform> child_;
  Ref<Transform> oldParent_;
  Vector3 oldPosition_{0, 0, 0};
  Vector3 oldScale_{1, 1, 1};
  Quaternion oldRotation_{1, 0, 0, 0};
};

class TransformerClip : public TemplateClip<TransformerBehaviour> {};

class TransformerTrack : public TrackAsset {};

}  // namespace velbrook::hoistling
