#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// A pair of eyes whose pupils follow a target: the timeline's target first, else a temporary
// one (the crane's load), else the default one. With none the pupils go back to rest once.
class EyesLookAt : public Behaviour {
 public:
  Ref<Transform> tempTarget;
  Ref<Transform> defaultTarget;
  Ref<Transform> _timelineTempTarget;
  Ref<Transform> eyeLTrans;
  Ref<Transform> eyeRTrans;
  Ref<Transform> eyeLPupilTrans;
  Ref<Transform> eyeRPupilTrans;
  Vector3 pupilLDefaultPos{0, 0, 0};
  Vector3 pupilRDefaultPos{0, 0, 0};
  float eyeLSensitivity = 0.4f;
  float eyeRSensitivity = 0.4f;
  float eyeLMaxMovement = 0.35f;
  float eyeRMaxMovement = 0.35f;
  bool eyesWasReset = true;

  void SetLookAtDefaultTarget(Transform* target);
  void SetTempLookAtTarget(Transform* target);
  void SetTimelineTempLookAtTarget(Transform* target);
  void ClearTempLookAtTarget();
  void ClearTimelineTempLookAtTarget();
  void ResetEyes();

  void OnLateUpdate() override;
  static void Describe(TypeDescriber<EyesLookAt>& d);

 private:
  Transform* CurrentTarget() const;
  void Aim(const Transform& target);
};

}  // namespace velbrook::hoistling
