#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class EyesBlink;

// Blinks only while its renderer is on screen.
class EyesBlinkVisibility : public engine::Behaviour {
 public:
  engine::Ref<EyesBlink> eyesBlink;

  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  static void Describe(engine::TypeDescriber<EyesBlinkVisibility>& d);
};

}  // namespace velbrook::hoistling
