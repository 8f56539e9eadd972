#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Pops in with a springy swell each time it is switched on, and is gone at once when off.
class BounceOnEnable : public Behaviour {
 public:
  static constexpr float kSeconds = 0.5f;

  Vector3 startScale{1, 1, 1};

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(TypeDescriber<BounceOnEnable>& d);
};

}  // namespace velbrook::hoistling
