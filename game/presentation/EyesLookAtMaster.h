#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// One eye of an `EyesLookAtMaster`.
struct EyesLookAtSettings {
  Ref<Transform> eyeTrans;
  Ref<Transform> eyePupilTrans;
  Vector3 pupilDefaultPos{0, 0, 0};
  float eyeSensitivity = 0.4f;
  float eyeMaxMovement = 0.35f;

  static void Describe(TypeDescriber<EyesLookAtSettings>& d);
};

// Any number of eyes following one target, each aimed from its own place: the temporary target
// (the crane's load) first, else the default one; with none the pupils go back to rest once.
class EyesLookAtMaster : public Behaviour {
 public:
  Ref<Transform> tempTarget;
  Ref<Transform> defaultTarget;
  std::vector<EyesLookAtSettings> eyesLookAtSettings;
  bool eyesWasReset = true;

  void SetLookAtDefaultTarget(Transform* target);
  void SetTempLookAtTarget(Transform* target);
  void ClearTempLookAtTarget();
  void ResetEyes();

  void OnLateUpdate() override;
  static void Describe(TypeDescriber<EyesLookAtMaster>& d);

 private:
  static void Aim(const EyesLookAtSettings& eye, Vector3 target);
};

}  // namespace velbrook::hoistling
