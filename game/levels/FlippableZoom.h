#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/levels/FlippableLevelObject.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

// Grows out of nothing and shrinks away; its body and animation wait until it has grown.
class FlippableZoom : public FlippableLevelObject {
 public:
  // Counts as standing after the flip in, but stays hidden.
  bool startHidden = false;
  Ease easingDown = Ease::InBack;
  Ease easingUp = Ease::OutElastic;
  Event<> OnFlippedUp;
  Event<> OnFlippingDown;
  // Local scale when standing.
  Vector3 upScale{1, 1, 1};
  Ref<Animator> anim;

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  void OnStart() override;
  static void Describe(TypeDescriber<FlippableZoom>& d);

 private:
  void Grown();
};

}  // namespace velbrook::hoistling
