/*
 * Moves a gate against the height of a lift in each fixed step, measured from the heights both had
 * at the start.
 */
#include "game/objects/LiftGate_Gate.h"

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LiftGate_Gate::Describe(TypeDescriber<LiftGate_Gate>& d) {
  d.Base<Behaviour>()
      .Field("liftTrans", &LiftGate_Gate::liftTrans)
      .Field("multiplier", &LiftGate_Gate::multiplier);
}

void LiftGate_Gate::OnStart() {
  startPosY = transform().position().y;
  if (liftTrans) startLiftY = liftTrans->position().y;
}

void LiftGate_Gate::OnFixedStep() {
  if (!liftTrans) return;
  Vector3 p = transform().position();
  // Start heights of 2 for the gate and 5 for the lift, the lift now at 3 and multiplier 1.5 give
  // 2 + 2 * 1.5 = 5.
  p.y = startPosY + (startLiftY - liftTrans->position().y) * multiplier;
  transform().SetPosition(p);
}

}  // namespace velbrook::hoistling
