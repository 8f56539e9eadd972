/*
 * Swaps a camera's culling mask on request and restores the one remembered at creation. Both
 * setters do nothing without a camera.
 */
#include "game/presentation/CameraCullingHandler.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CameraCullingHandler::Describe(TypeDescriber<CameraCullingHandler>& d) {
  d.Base<Behaviour>()
      .Field("cam", &CameraCullingHandler::cam)
      .Method("SetCullingMask", &CameraCullingHandler::SetCullingMask)
      .Method("SetDefaultCullingMask", &CameraCullingHandler::SetDefaultCullingMask);
}

void CameraCullingHandler::OnCreate() {
  if (!cam) cam = gameObject().GetComponent<Camera>();
  // Read once, before SetCullingMask can overwrite it. If no camera is found, defaultMask keeps
  // all its bits set.
  if (cam) defaultMask = cam->cullingMask;
}

void CameraCullingHandler::SetCullingMask(int cullingMask) {
  // The int is taken as a bit pattern, not a layer number: 5 selects layers 0 and 2, and -1
  // selects all 32.
  if (cam) cam->cullingMask = LayerMask{static_cast<uint32_t>(cullingMask)};
}

void CameraCullingHandler::SetDefaultCullingMask() {
  if (cam) cam->cullingMask = defaultMask;
}

}  // namespace velbrook::hoistling
