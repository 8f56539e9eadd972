#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::hoistling {

// Keeps the arm's end where other code or an animation put it and stretches the first two
// segments to reach it, after all per-frame work.
class CraneArmFitter : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> armBeginning;
  engine::Ref<engine::Transform> armMiddle;
  engine::Ref<engine::Transform> armEnd;
  engine::Ref<engine::Transform> rotateArmHinge;
  float armBeginningYOffset = 0;
  float armMiddleYOffset = 0;

  // What the arm reaches for; armEnd unless set.
  engine::Transform* Target();

  void OnLateUpdate() override;

  static void Describe(engine::TypeDescriber<CraneArmFitter>& d);

 private:
  engine::Ref<engine::Transform> _target;
  engine::Vector3 armEndPos{0, 0, 0};
};

}  // namespace velbrook::hoistling
