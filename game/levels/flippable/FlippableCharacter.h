#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/levels/flippable/FlippableLevelObject.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

// A character of the level: it stands from the start and only shrinks away when the level
// folds down.
class FlippableCharacter : public FlippableLevelObject {
 public:
  engine::Ease easingDown = engine::Ease::InBack;
  engine::Event<> OnFlippingDown;
  engine::Ref<engine::Animator> anim;

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  static void Describe(engine::TypeDescriber<FlippableCharacter>& d);
};

}  // namespace velbrook::hoistling
