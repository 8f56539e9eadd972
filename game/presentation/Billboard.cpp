/*
 * Turns its object towards a camera's position in each late update. An assigned optionalCam wins
 * over CameraSingleton, and with neither the rotation is left alone.
 */
#include "game/presentation/Billboard.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "game/core/AppConfig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void Billboard::Describe(TypeDescriber<Billboard>& d) {
  d.Base<Behaviour>().Field("optionalCam", &Billboard::optionalCam);
}

void Billboard::OnLateUpdate() {
  Camera* cam = optionalCam ? optionalCam.get() : CameraSingleton::Instance();
  if (cam) transform().LookAt(cam->transform().position());
}

}  // namespace velbrook::hoistling
