#pragma once

#include <string>

#include "engine/core/object/Ref.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

// Plays one animator state as the cue and another to end it.
class HintAnimation : public HintActionBase {
 public:
  engine::Ref<engine::Animator> animator;
  std::string doStateName;
  std::string stopStateName;
  int layer = 0;

  void DoAction() override;
  void StopAction() override;
  static void Describe(engine::TypeDescriber<HintAnimation>& d);

 private:
  void PlayState(const std::string& state);
};

}  // namespace velbrook::hoistling
