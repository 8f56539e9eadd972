#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::hoistling {

// A gate hung over a pulley from a lift: it rises as far as the lift sinks, times `multiplier`.
class LiftGate_Gate : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> liftTrans;
  float multiplier = 1;
  float startPosY = 0;
  float startLiftY = 0;

  void OnStart() override;
  void OnFixedStep() override;
  static void Describe(engine::TypeDescriber<LiftGate_Gate>& d);
};

}  // namespace velbrook::hoistling
