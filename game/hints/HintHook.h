#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

// Draws the eye to the hook: a swell of its own transform and a circle around it.
class HintHook : public HintActionBase {
 public:
  engine::Ref<engine::Animator> circleAnim;

  void DoAction() override;
  void StopAction() override {}
  void OnStart() override;
  static void Describe(engine::TypeDescriber<HintHook>& d);

 private:
  engine::Vector3 startScale_{1, 1, 1};
};

}  // namespace velbrook::hoistling
