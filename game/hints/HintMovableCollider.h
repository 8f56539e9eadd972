#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

class CraneMovableObject;

// Draws the eye to something the crane can lift, while it can.
class HintMovableCollider : public HintActionBase {
 public:
  engine::Ref<CraneMovableObject> movableObject;
  engine::Ref<engine::Animator> circleAnimator;

  void DoAction() override;
  void StopAction() override {}
  void OnStart() override;
  static void Describe(engine::TypeDescriber<HintMovableCollider>& d);

 private:
  engine::Vector3 startScale_{1, 1, 1};
};

}  // namespace velbrook::hoistling
