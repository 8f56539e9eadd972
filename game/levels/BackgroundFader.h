#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class SpriteRenderer;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Fades the sky sprite to another colour once asked, a little more every frame.
class BackgroundFader : public Behaviour {
 public:
  Ref<SpriteRenderer> backgroundSky;
  Color32 newColorForSky;
  Color currentColor;
  Color newColor;
  Color lerpedColor;
  bool initialized = false;

  void FadeColor();

  void OnUpdate() override;
  static void Describe(TypeDescriber<BackgroundFader>& d);
};

}  // namespace velbrook::hoistling
