#pragma once

#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

// A goal spot: a mouse that rests in the area slowly enough runs to `mouseTarget`, stands
// there, and the trigger fires. It fires once.
class MouseStandTrigger : public ProgressTrigger {
 public:
  engine::Ref<engine::Transform> mouseTarget;
  float maxMouseVelocity = 0;
  bool isActive = true;

  void OnTriggerStay(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<MouseStandTrigger>& d);
};

}  // namespace velbrook::hoistling
