#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Project.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Camera;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Lets scene events change what a camera sees and put it back as it was authored.
class CameraCullingHandler : public Behaviour {
 public:
  Ref<Camera> cam;
  LayerMask defaultMask{0xFFFFFFFFu};

  void SetCullingMask(int cullingMask);
  void SetDefaultCullingMask();

  void OnCreate() override;
  static void Describe(TypeDescriber<CameraCullingHandler>& d);
};

}  // namespace velbrook::hoistling
