#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Keeps the arm's end where other code or an animation put it and stretches the first two
// segments to reach it, after all per-frame work.
class CraneArmFitter : public Behaviour {
 public:
  Ref<Transform> armBeginning;
  Ref<Transform> armMiddle;
  Ref<Transform> armEnd;
  Ref<Transform> rotateArmHinge;
  float armBeginningYOffset = 0;
  float armMiddleYOffset = 0;

  // What the arm reaches for; armEnd unless set.
  Transform* Target();

  void OnLateUpdate() override;

  static void Describe(TypeDescriber<CraneArmFitter>& d);

 private:
  Ref<Transform> _target;
  Vector3 armEndPos{0, 0, 0};
};

}  // namespace velbrook::hoistling
