#pragma once

#include "engine/core/files/Project.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Camera;
}

namespace velbrook::hoistling {

// Lets scene events change what a camera sees and put it back as it was authored.
class CameraCullingHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;
  engine::LayerMask defaultMask{0xFFFFFFFFu};

  void SetCullingMask(int cullingMask);
  void SetDefaultCullingMask();

  void OnCreate() override;
  static void Describe(engine::TypeDescriber<CameraCullingHandler>& d);
};

}  // namespace velbrook::hoistling
