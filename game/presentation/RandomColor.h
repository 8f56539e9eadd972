#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class SpriteRenderer;
}

namespace velbrook::hoistling {

// Tints its sprite with a bright random colour, a little see-through, on its first frame.
class RandomColor : public engine::Behaviour {
 public:
  float minAplha = 0.93f;
  float maxAlpha = 0.96f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void OnStart() override;
  static void Describe(engine::TypeDescriber<RandomColor>& d);
};

}  // namespace velbrook::hoistling
