#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Moves its object at a steady speed towards a point (by `moveTarget` from where it is, or to
// it), once or back and forth for ever.
class SimpleMover : public Behaviour {
 public:
  bool startAtStart = true;
  bool localMove = true;
  Vector3 moveTarget{0, 0, 0};
  float speed = 1;
  Ease easeType = Ease::InOutSine;
  bool loop = false;
  LoopType loopType = LoopType::Restart;

  void StartMove();
  void StopMove();

  void OnStart() override;
  static void Describe(TypeDescriber<SimpleMover>& d);

 private:
  Tween tween_;
};

}  // namespace velbrook::hoistling
