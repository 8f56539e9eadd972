/*
 * Copies the position of `followTarget` to its own transform in the late update, and its rotation
 * too while the mouse is on the hook or the target is nearly upright. Otherwise it uses the fixed
 * kUprightEuler rotation.
 */
#include "game/objects/StayUpright.h"

#include "engine/core/Math.h"
#include "engine/core/reflection/Reflection.h"
#include "game/objects/CraneMovableMouse.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Upright, facing the way the mouse faces at rest.
const Vector3 kUprightEuler{0, -180, 0};
}  // namespace

void StayUpright::Describe(TypeDescriber<StayUpright>& d) {
  d.Base<Behaviour>()
      .Field("movableMouse", &StayUpright::movableMouse)
      .Field("followTarget", &StayUpright::followTarget)
      .Field("followAngle", &StayUpright::followAngle);
}

void StayUpright::OnLateUpdate() {
  if (!followTarget) return;
  if (!trans) trans = &transform();
  bool onHook = movableMouse && movableMouse->currentMouseState == MouseState::OnHook;
  float e = math::WrapAngle360(followTarget->eulerAngles().z);
  // The angle runs from 0 to 360, so a small tilt can lie at either end: with followAngle 40, both
  // 30 and 330 count as near upright, and 90 does not.
  bool nearUpright = e < followAngle || e > 360 - followAngle;
  trans->SetRotation(onHook || nearUpright ? followTarget->rotation()
                                           : math::EulerToQuaternion(kUprightEuler));
  trans->SetPosition(followTarget->position());
}

}  // namespace velbrook::hoistling
