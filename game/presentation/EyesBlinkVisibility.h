#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

class EyesBlink;

// Blinks only while its renderer is on screen.
class EyesBlinkVisibility : public Behaviour {
 public:
  Ref<EyesBlink> eyesBlink;

  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  static void Describe(TypeDescriber<EyesBlinkVisibility>& d);
};

}  // namespace velbrook::hoistling
