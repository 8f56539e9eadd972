#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Fades the main camera's background to another tint, for a change of mood in a scene.
class SkyboxFader : public engine::Behaviour {
 public:
  engine::Color newTintColor = engine::Color::White();
  float time = 1;
  engine::Ease easing = engine::Ease::InOutSine;

  void FadeSkybox();
  static void Describe(engine::TypeDescriber<SkyboxFader>& d);
};

}  // namespace velbrook::hoistling
