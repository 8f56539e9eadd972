/*
 * Registers the camera components with the engine's Registrar, along with the system that the
 * brains add themselves to and ask for the best virtual camera.
 */
#include "engine/camera/CameraModule.h"

#include "engine/camera/BezierPath.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/reflection/Registrar.h"

namespace velbrook::engine {

void RegisterCameraModule(Registrar& r) {
  r.Type<BezierPath>();
  r.Type<CameraBrain>();
  r.Type<DollyCart>();
  r.Type<VirtualCamera>();
  r.System<VirtualCameraSystem>(900);
}

}  // namespace velbrook::engine
