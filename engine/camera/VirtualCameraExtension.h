#pragma once

#include "engine/camera/CameraState.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::engine {

class VirtualCamera;
template <class T>
class TypeDescriber;

// A component beside a virtual camera that adjusts its state after each stage (for instance to
// hold the camera at a fixed height). Active and enabled extensions run in component order.
class VirtualCameraExtension : public Behaviour {
 public:
  virtual void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state) = 0;

  static void Describe(TypeDescriber<VirtualCameraExtension>& d);
};

}  // namespace velbrook::engine
