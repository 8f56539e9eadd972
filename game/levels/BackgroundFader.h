#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class SpriteRenderer;
}

namespace velbrook::hoistling {

// Fades the sky sprite to another colour once asked, a little more every frame.
class BackgroundFader : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> backgroundSky;
  engine::Color32 newColorForSky;
  engine::Color currentColor;
  engine::Color newColor;
  engine::Color lerpedColor;
  bool initialized = false;

  void FadeColor();

  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<BackgroundFader>& d);
};

}  // namespace velbrook::hoistling
