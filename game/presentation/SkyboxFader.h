#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Fades the main camera's background to another tint, for a change of mood in a scene.
class SkyboxFader : public Behaviour {
 public:
  Color newTintColor = Color::White();
  float time = 1;
  Ease easing = Ease::InOutSine;

  void FadeSkybox();
  static void Describe(TypeDescriber<SkyboxFader>& d);
};

}  // namespace velbrook::hoistling
