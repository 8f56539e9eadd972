#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Starts its animator in a chosen state on the first frame.
class ControlAnimatorFromStart : public Behaviour {
 public:
  std::string animName = "Tov_Anim_Mouse_Idle_Yawning";
  Ref<Animator> animator;

  void OnStart() override;
  static void Describe(TypeDescriber<ControlAnimatorFromStart>& d);
};

}  // namespace velbrook::hoistling
