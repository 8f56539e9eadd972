#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Moves its object at a steady speed towards a point (by `moveTarget` from where it is, or to
// it), once or back and forth for ever.
class SimpleMover : public engine::Behaviour {
 public:
  bool startAtStart = true;
  bool localMove = true;
  engine::Vector3 moveTarget{0, 0, 0};
  float speed = 1;
  engine::Ease easeType = engine::Ease::InOutSine;
  bool loop = false;
  engine::LoopType loopType = engine::LoopType::Restart;

  void StartMove();
  void StopMove();

  void OnStart() override;
  static void Describe(engine::TypeDescriber<SimpleMover>& d);

 private:
  engine::Tween tween_;
};

}  // namespace velbrook::hoistling
