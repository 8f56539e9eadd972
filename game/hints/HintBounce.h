#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::hoistling {

// A springy swell of `hintTrans`, sized to its scale at the start of the level.
class HintBounce : public HintActionBase {
 public:
  engine::Ref<engine::Transform> hintTrans;
  float bounceAmount = 0.2f;
  float bounceDuration = 1;

  void DoAction() override;
  void StopAction() override;
  void OnStart() override;
  static void Describe(engine::TypeDescriber<HintBounce>& d);

 private:
  engine::Vector3 startScale_{1, 1, 1};
  engine::Tween tween_;
};

}  // namespace velbrook::hoistling
