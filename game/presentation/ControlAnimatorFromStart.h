#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

// Starts its animator in a chosen state on the first frame.
class ControlAnimatorFromStart : public engine::Behaviour {
 public:
  std::string animName = "Tov_Anim_Mouse_Idle_Yawning";
  engine::Ref<engine::Animator> animator;

  void OnStart() override;
  static void Describe(engine::TypeDescriber<ControlAnimatorFromStart>& d);
};

}  // namespace velbrook::hoistling
