#pragma once

#include "engine/camera/BezierPath.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

// Sits on a path at the normalised time `t`, which an animation or a cutscene drives.
class SimplePathFollower : public engine::Behaviour {
 public:
  engine::Ref<engine::BezierPath> pathCreator;
  engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Loop;
  float t = 0;

  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<SimplePathFollower>& d);
};

}  // namespace velbrook::hoistling
