#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::hoistling {

// A wiggle of `hintTrans` about the view axis, `loops` times over when above 0.
class HintRotate : public HintActionBase {
 public:
  engine::Ref<engine::Transform> hintTrans;
  float rotationAmount = 5;
  float effectDuration = 1;
  int loops = 0;

  void DoAction() override;
  void StopAction() override;
  void OnStart() override;
  static void Describe(engine::TypeDescriber<HintRotate>& d);

 private:
  engine::Quaternion startRotation_{1, 0, 0, 0};
  engine::Tween tween_;
};

}  // namespace velbrook::hoistling
