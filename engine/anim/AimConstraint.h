#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {

class Transform;
template <class T>
class TypeDescriber;

// Turns `constrainedObject` about the view axis so that its local `aimAxis` points at `source`,
// blended with the pose beneath it by `weight` × `sourceWeight` (0 leaves the pose alone, 1
// aims fully). Switched on and off by enabling it. It runs in the late update, after the
// animator has written its pose, so it bends the animated pose instead of being overwritten.
class AimConstraint : public Behaviour {
 public:
  Ref<Transform> constrainedObject;
  Ref<Transform> source;
  float sourceWeight = 1;
  float weight = 1;
  Vector3 aimAxis{1, 0, 0};

  // Makes `target` the one source, with its weight.
  void SetSource(Transform* target, float targetWeight = 1);
  void OnLateUpdate() override;
  static void Describe(TypeDescriber<AimConstraint>& d);
};

}  // namespace velbrook::engine
