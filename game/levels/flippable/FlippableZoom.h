#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/levels/flippable/FlippableLevelObject.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

// Grows out of nothing and shrinks away; its body and animation wait until it has grown.
class FlippableZoom : public FlippableLevelObject {
 public:
  // Counts as standing after the flip in, but stays hidden.
  bool startHidden = false;
  engine::Ease easingDown = engine::Ease::InBack;
  engine::Ease easingUp = engine::Ease::OutElastic;
  engine::Event<> OnFlippedUp;
  engine::Event<> OnFlippingDown;
  // Local scale when standing.
  engine::Vector3 upScale{1, 1, 1};
  engine::Ref<engine::Animator> anim;

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  void OnStart() override;
  static void Describe(engine::TypeDescriber<FlippableZoom>& d);

 private:
  void Grown();
};

}  // namespace velbrook::hoistling
