#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/input/ITouchBase.h"

namespace velbrook::hoistling {

// Keeps the rope end from flying up above the arm (when limitHeightTest is set) and at its
// depth. It hears presses and releases, which change nothing in how it behaves.
class CraneRopePhysicsModifier : public engine::Behaviour, public IOnTouchDown, public IOnTouchUp {
 public:
  static constexpr float kCatchUpSpeed = 1000;

  float zPos = -0.1f;
  bool limitHeightTest = false;
  engine::Ref<engine::Transform> robeStartPosition;
  float hangingY = 0;
  bool tooHigh = false;

  void SetIsMouseLifted(bool isHe) { isMouseLifted = isHe; }
  bool GetIsMouseLifted() const { return isMouseLifted; }

  void OnTouchDown() override {}
  void OnTouchUp(engine::Vector3) override {}

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  static void Describe(engine::TypeDescriber<CraneRopePhysicsModifier>& d);

 private:
  bool isMouseLifted = false;
};

}  // namespace velbrook::hoistling
