#pragma once

#include "engine/camera/VirtualCameraExtension.h"

namespace velbrook::hoistling {

// Holds a virtual camera at one height, whatever it follows.
class LockCamY : public engine::VirtualCameraExtension {
 public:
  float m_YPosition = 10;

  void PostPipelineStage(engine::VirtualCamera& camera, engine::CameraStage stage,
                         engine::CameraState& state) override;
  static void Describe(engine::TypeDescriber<LockCamY>& d);
};

}  // namespace velbrook::hoistling
