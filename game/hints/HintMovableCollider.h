#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

class CraneMovableObject;

// Draws the eye to something the crane can lift, while it can.
class HintMovableCollider : public HintActionBase {
 public:
  Ref<CraneMovableObject> movableObject;
  Ref<Animator> circleAnimator;

  void DoAction() override;
  void StopAction() override {}
  void OnStart() override;
  static void Describe(TypeDescriber<HintMovableCollider>& d);

 private:
  Vector3 startScale_{1, 1, 1};
};

}  // namespace velbrook::hoistling
