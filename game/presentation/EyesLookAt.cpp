/*
 * Moves two pupils towards the current target in each late update. CurrentTarget picks the target,
 * Aim turns it into one direction shared by both eyes, and ClampedOffset and PlacePupil apply it
 * to each eye with its own limits. When no target is left, eyesWasReset decides whether the pupils
 * still have to be put back.
 */
#include "game/presentation/EyesLookAt.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// A target closer than this to the eyes gives no usable direction; the pupils are then centred,
// which also avoids dividing by zero.
constexpr float kNoDirection = 1e-5f;
// Pupils sit just in front of the eye whites.
const Vector3 kPupilLift{0, 0, 0.003f};

Vector2 ClampedOffset(Vector2 direction, float sensitivity, float maxMovement) {
  Vector2 offset = direction * sensitivity;
  float length = glm::length(offset);
  // Shortens the offset without turning it. With the defaults, a direction of length 1 gives 0.4,
  // which is scaled by 0.875 to the limit of 0.35.
  if (length > maxMovement) offset *= maxMovement / length;
  return offset;
}

void PlacePupil(const Transform& eye, Transform& pupil, Vector2 offset) {
  // The offset is in the eye's local space, so the pupil follows the eye's own rotation and scale.
  pupil.SetPosition(eye.TransformPoint(Vector3(offset, 0) + kPupilLift));
}
}  // namespace

void EyesLookAt::Describe(TypeDescriber<EyesLookAt>& d) {
  d.Base<Behaviour>()
      .Field("tempTarget", &EyesLookAt::tempTarget)
      .Field("defaultTarget", &EyesLookAt::defaultTarget)
      .Field("eyeLTrans", &EyesLookAt::eyeLTrans)
      .Field("eyeRTrans", &EyesLookAt::eyeRTrans)
      .Field("eyeLPupilTrans", &EyesLookAt::eyeLPupilTrans)
      .Field("eyeRPupilTrans", &EyesLookAt::eyeRPupilTrans)
      .Field("pupilLDefaultPos", &EyesLookAt::pupilLDefaultPos)
      .Field("pupilRDefaultPos", &EyesLookAt::pupilRDefaultPos)
      .Field("eyeLSensitivity", &EyesLookAt::eyeLSensitivity)
      .Field("eyeRSensitivity", &EyesLookAt::eyeRSensitivity)
      .Field("eyeLMaxMovement", &EyesLookAt::eyeLMaxMovement)
      .Field("eyeRMaxMovement", &EyesLookAt::eyeRMaxMovement)
      .Method("ClearTempLookAtTarget", &EyesLookAt::ClearTempLookAtTarget)
      .Method("ClearTimelineTempLookAtTarget", &EyesLookAt::ClearTimelineTempLookAtTarget)
      .Method("ResetEyes", &EyesLookAt::ResetEyes);
}

void EyesLookAt::SetLookAtDefaultTarget(Transform* target) {
  defaultTarget = target;
}

void EyesLookAt::SetTempLookAtTarget(Transform* target) {
  tempTarget = target;
  // Arms a single return to rest for when no target remains.
  eyesWasReset = false;
}

void EyesLookAt::SetTimelineTempLookAtTarget(Transform* target) {
  _timelineTempTarget = target;
  eyesWasReset = false;
}

void EyesLookAt::ClearTempLookAtTarget() {
  // Leaves the pupils where they are; the next late update aims at the next target in line or
  // resets them.
  tempTarget = nullptr;
}

void EyesLookAt::ClearTimelineTempLookAtTarget() {
  _timelineTempTarget = nullptr;
}

void EyesLookAt::ResetEyes() {
  if (eyeLPupilTrans) eyeLPupilTrans->SetLocalPosition(pupilLDefaultPos);
  if (eyeRPupilTrans) eyeRPupilTrans->SetLocalPosition(pupilRDefaultPos);
  // Stops OnLateUpdate from resetting in each frame, so the pupils can be moved by other means
  // while there is no target.
  eyesWasReset = true;
}

Transform* EyesLookAt::CurrentTarget() const {
  if (_timelineTempTarget) return _timelineTempTarget.get();
  if (tempTarget) return tempTarget.get();
  return defaultTarget.get();
}

void EyesLookAt::OnLateUpdate() {
  Transform* target = CurrentTarget();
  if (target) {
    Aim(*target);
    return;
  }
  if (!eyesWasReset) ResetEyes();
}

void EyesLookAt::Aim(const Transform& target) {
  // Both eyes and both pupils are needed, as the direction is averaged over the two eyes.
  if (!eyeLTrans || !eyeRTrans || !eyeLPupilTrans || !eyeRPupilTrans) return;
  // Averaging the target's position in the two eyes' local spaces keeps the pupils parallel
  // instead of letting them cross on a near target.
  Vector3 mean = (eyeLTrans->InverseTransformPoint(target.position()) +
                  eyeRTrans->InverseTransformPoint(target.position())) *
                 0.5f;
  float length = glm::length(mean);
  // Dividing by the full 3D length makes the pupils move less the more the target lies straight
  // ahead. A mean of (3, 0, 4) has length 5 and gives (0.6, 0), so an offset of 0.24 at the
  // default sensitivity.
  Vector2 direction = length > kNoDirection ? Vector2(mean.x, mean.y) / length : Vector2(0, 0);
  PlacePupil(*eyeLTrans, *eyeLPupilTrans,
             ClampedOffset(direction, eyeLSensitivity, eyeLMaxMovement));
  PlacePupil(*eyeRTrans, *eyeRPupilTrans,
             ClampedOffset(direction, eyeRSensitivity, eyeRMaxMovement));
}

}  // namespace velbrook::hoistling
