/*
 * Overwrites the camera's y with `m_YPosition` after the Body stage, leaving x and z as they were
 * and ignoring other stages.
 */
#include "game/presentation/LockCamY.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LockCamY::Describe(TypeDescriber<LockCamY>& d) {
  d.Base<VirtualCameraExtension>().Field("m_YPosition", &LockCamY::m_YPosition);
}

void LockCamY::PostPipelineStage(VirtualCamera&, CameraStage stage, CameraState& state) {
  if (stage == CameraStage::Body) state.position.y = m_YPosition;
}

}  // namespace velbrook::hoistling
