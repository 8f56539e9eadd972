#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Pops in with a springy swell each time it is switched on, and is gone at once when off.
class BounceOnEnable : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 0.5f;

  engine::Vector3 startScale{1, 1, 1};

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<BounceOnEnable>& d);
};

}  // namespace velbrook::hoistling
