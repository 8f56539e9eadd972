#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

// Plays the character's idles on their own animator layer while it is active: the layer's
// "Idle Handler" state machine picks an idle by the integer parameter "IdleIndex".
class IdleAnimationController : public engine::Behaviour {
 public:
  bool playIdles = true;
  int idleIndex = 0;
  int idleLayer = 1;
  bool active = false;

  // Starts an idle when idles play and the controller is active; else fades the layer out.
  void NewIdle();
  void StartIdles();
  void StopIdles();
  void SetIdleIndex(int index);

  static void Describe(engine::TypeDescriber<IdleAnimationController>& d);

 private:
  // On its object, else the first below it.
  engine::Animator* CachedAnimator();

  engine::Ref<engine::Animator> animator_;
};

}  // namespace velbrook::hoistling
