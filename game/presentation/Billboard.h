#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Camera;
}

namespace velbrook::hoistling {

// Keeps facing the camera (its own, else the main one) after everything else has moved.
class Billboard : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> optionalCam;

  void OnLateUpdate() override;
  static void Describe(engine::TypeDescriber<Billboard>& d);
};

}  // namespace velbrook::hoistling
