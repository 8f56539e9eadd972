#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Camera;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Keeps facing the camera (its own, else the main one) after everything else has moved.
class Billboard : public Behaviour {
 public:
  Ref<Camera> optionalCam;

  void OnLateUpdate() override;
  static void Describe(TypeDescriber<Billboard>& d);
};

}  // namespace velbrook::hoistling
