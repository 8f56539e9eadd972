#pragma once

#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

// Water a mouse is put back out of: the first mouse that falls in digs its way to
// `mouseTarget`, and the trigger fires.
class MouseWaterTrigger : public ProgressTrigger {
 public:
  engine::Ref<engine::Transform> mouseTarget;
  bool isActive = true;

  void OnTriggerEnter(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<MouseWaterTrigger>& d);
};

}  // namespace velbrook::hoistling
