#pragma once

#include "engine/camera/VirtualCameraExtension.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Holds a virtual camera at one height, whatever it follows.
class LockCamY : public VirtualCameraExtension {
 public:
  float m_YPosition = 10;

  void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state) override;
  static void Describe(TypeDescriber<LockCamY>& d);
};

}  // namespace velbrook::hoistling
