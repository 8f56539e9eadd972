#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// One piece of a scrap pile: it shakes with the pile and flies off to the left when the pile
// falls apart, then fades away (at once when it leaves the screen).
class WallCollapseEffect : public engine::Behaviour {
 public:
  bool effectActive = false;

  void OnCreate() override;
  void OnBecameInvisible() override;
  void BreakEffect();

  static void Describe(engine::TypeDescriber<WallCollapseEffect>& d);

 private:
  engine::Ref<engine::Transform> _trans;
  engine::Ref<engine::Rigidbody2D> _rig2d;
  engine::Ref<engine::SpriteRenderer> _sprite;
  engine::Tween fade_;
};

}  // namespace velbrook::hoistling
