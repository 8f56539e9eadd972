#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::hoistling {

// A pair of eyes whose pupils follow a target: the timeline's target first, else a temporary
// one (the crane's load), else the default one. With none the pupils go back to rest once.
class EyesLookAt : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> tempTarget;
  engine::Ref<engine::Transform> defaultTarget;
  engine::Ref<engine::Transform> _timelineTempTarget;
  engine::Ref<engine::Transform> eyeLTrans;
  engine::Ref<engine::Transform> eyeRTrans;
  engine::Ref<engine::Transform> eyeLPupilTrans;
  engine::Ref<engine::Transform> eyeRPupilTrans;
  engine::Vector3 pupilLDefaultPos{0, 0, 0};
  engine::Vector3 pupilRDefaultPos{0, 0, 0};
  float eyeLSensitivity = 0.4f;
  float eyeRSensitivity = 0.4f;
  float eyeLMaxMovement = 0.35f;
  float eyeRMaxMovement = 0.35f;
  bool eyesWasReset = true;

  void SetLookAtDefaultTarget(engine::Transform* target);
  void SetTempLookAtTarget(engine::Transform* target);
  void SetTimelineTempLookAtTarget(engine::Transform* target);
  void ClearTempLookAtTarget();
  void ClearTimelineTempLookAtTarget();
  void ResetEyes();

  void OnLateUpdate() override;
  static void Describe(engine::TypeDescriber<EyesLookAt>& d);

 private:
  engine::Transform* CurrentTarget() const;
  void Aim(const engine::Transform& target);
};

}  // namespace velbrook::hoistling
