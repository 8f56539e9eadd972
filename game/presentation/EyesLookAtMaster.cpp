/*
 * Each late update picks one target, the temporary one before the default, and Aim shifts every
 * pupil toward it within its eye. When a temporary target is gone and no default exists, ResetEyes
 * puts the pupils back at their stored rest positions, and `eyesWasReset` keeps that from being
 * repeated every frame.
 */
#include "game/presentation/EyesLookAtMaster.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kNoDirection = 1e-5f;
// Pupils sit just in front of the eye whites.
const Vector3 kPupilLift{0, 0, 0.003f};
}  // namespace

void EyesLookAtSettings::Describe(TypeDescriber<EyesLookAtSettings>& d) {
  d.Field("eyeTrans", &EyesLookAtSettings::eyeTrans)
      .Field("eyePupilTrans", &EyesLookAtSettings::eyePupilTrans)
      .Field("pupilDefaultPos", &EyesLookAtSettings::pupilDefaultPos)
      .Field("eyeSensitivity", &EyesLookAtSettings::eyeSensitivity)
      .Field("eyeMaxMovement", &EyesLookAtSettings::eyeMaxMovement);
}

void EyesLookAtMaster::Describe(TypeDescriber<EyesLookAtMaster>& d) {
  d.Base<Behaviour>()
      .Field("tempTarget", &EyesLookAtMaster::tempTarget)
      .Field("defaultTarget", &EyesLookAtMaster::defaultTarget)
      .Field("eyesLookAtSettings", &EyesLookAtMaster::eyesLookAtSettings)
      .Method("ClearTempLookAtTarget", &EyesLookAtMaster::ClearTempLookAtTarget)
      .Method("ResetEyes", &EyesLookAtMaster::ResetEyes);
}

void EyesLookAtMaster::SetLookAtDefaultTarget(Transform* target) {
  defaultTarget = target;
}

void EyesLookAtMaster::SetTempLookAtTarget(Transform* target) {
  tempTarget = target;
  // Marks the pupils as moved, so OnLateUpdate resets them once this target is gone and no default
  // takes over.
  eyesWasReset = false;
}

void EyesLookAtMaster::ClearTempLookAtTarget() {
  tempTarget = nullptr;
}

void EyesLookAtMaster::ResetEyes() {
  for (const EyesLookAtSettings& eye : eyesLookAtSettings) {
    if (eye.eyePupilTrans) eye.eyePupilTrans->SetLocalPosition(eye.pupilDefaultPos);
  }
  eyesWasReset = true;
}

void EyesLookAtMaster::OnLateUpdate() {
  Transform* target = tempTarget ? tempTarget.get() : defaultTarget.get();
  if (!target) {
    if (!eyesWasReset) ResetEyes();
    return;
  }
  for (const EyesLookAtSettings& eye : eyesLookAtSettings) Aim(eye, target->position());
}

void EyesLookAtMaster::Aim(const EyesLookAtSettings& eye, Vector3 target) {
  if (!eye.eyeTrans || !eye.eyePupilTrans) return;
  Vector3 local = eye.eyeTrans->InverseTransformPoint(target);
  float length = glm::length(local);
  // The full 3D length is the divisor, so a target nearly straight ahead barely moves the pupil:
  // local (3, 0, 4) gives x = 0.6, which the default sensitivity of 0.4 turns into 0.24. A target
  // at the eye's own origin would divide by zero, so the pupil is centred.
  Vector2 direction = length > kNoDirection ? Vector2(local.x, local.y) / length : Vector2(0, 0);
  Vector2 offset = direction * eye.eyeSensitivity;
  float offsetLength = glm::length(offset);
  // Shortens the offset without turning it: 0.4 becomes the default limit of 0.35.
  if (offsetLength > eye.eyeMaxMovement) offset *= eye.eyeMaxMovement / offsetLength;
  eye.eyePupilTrans->SetPosition(eye.eyeTrans->TransformPoint(Vector3(offset, 0) + kPupilLift));
}

}  // namespace velbrook::hoistling
