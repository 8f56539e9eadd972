#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::hoistling {

// One eye of an `EyesLookAtMaster`.
struct EyesLookAtSettings {
  engine::Ref<engine::Transform> eyeTrans;
  engine::Ref<engine::Transform> eyePupilTrans;
  engine::Vector3 pupilDefaultPos{0, 0, 0};
  float eyeSensitivity = 0.4f;
  float eyeMaxMovement = 0.35f;

  static void Describe(engine::TypeDescriber<EyesLookAtSettings>& d);
};

// Any number of eyes following one target, each aimed from its own place: the temporary target
// (the crane's load) first, else the default one; with none the pupils go back to rest once.
class EyesLookAtMaster : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> tempTarget;
  engine::Ref<engine::Transform> defaultTarget;
  std::vector<EyesLookAtSettings> eyesLookAtSettings;
  bool eyesWasReset = true;

  void SetLookAtDefaultTarget(engine::Transform* target);
  void SetTempLookAtTarget(engine::Transform* target);
  void ClearTempLookAtTarget();
  void ResetEyes();

  void OnLateUpdate() override;
  static void Describe(engine::TypeDescriber<EyesLookAtMaster>& d);

 private:
  static void Aim(const EyesLookAtSettings& eye, engine::Vector3 target);
};

}  // namespace velbrook::hoistling
