#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Transform;
}

namespace velbrook::hoistling {

// Swings its target's scale between 1.0 and 1.2 times its own every 2 seconds, for `PulseTime`
// seconds after it becomes active, then puts the scale back.
class DraggableEffect : public engine::Behaviour {
 public:
  float PulseTime = 25;
  bool TargetSelf = false;
  engine::Vector3 originalScale{1, 1, 1};
  // The factor last applied; 1 until the first pulse, so stopping before it changes nothing.
  float scale = 1;
  float startTime = 0;
  engine::Ref<engine::Transform> target;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void Pulse();
  void StopPulse();

  static void Describe(engine::TypeDescriber<DraggableEffect>& d);
};

}  // namespace velbrook::hoistling
