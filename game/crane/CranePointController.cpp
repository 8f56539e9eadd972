/*
 * Turns a target point inside a control area into an arm pose: an angle for the hinge and a length
 * shared by three segments. Moves change curTarget and store the angle; PoseArm, run each update
 * or directly by the normalised setter, applies both. Target, area and hinge are compared in this
 * transform's local space. The length also decides when the strain animation starts and stops.
 */
#include "game/crane/CranePointController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection/Reflection.h"
#include "game/crane/CraneArmAudio.h"
#include "game/crane/CraneConfig.h"
#include "game/crane/CraneOverExtender.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kRadToDeg = 57.29578f;
// Past a limit the over-extension plays; it stops only this far back inside the reach.
constexpr float kExtensionHysteresis = 0.5f;
constexpr float kSegmentShare = 0.33f;

// Each segment takes about a third of the length: 3 with no offset gives y = -0.99. Local x and z
// become 0.
void PlaceSegment(const Ref<Transform>& segment, float length, float offset) {
  if (segment) segment->SetLocalPosition({0, (-length - offset) * kSegmentShare, 0});
}
}  // namespace

void CranePointController::Describe(TypeDescriber<CranePointController>& d) {
  d.Base<Behaviour>()
      .Field("craneOverExtender", &CranePointController::craneOverExtender)
      .Field("controlArea", &CranePointController::controlArea)
      .Field("ArmBeginning", &CranePointController::ArmBeginning)
      .Field("ArmMiddle", &CranePointController::ArmMiddle)
      .Field("ArmEnd", &CranePointController::ArmEnd)
      .Field("ArmTip", &CranePointController::ArmTip)
      .Field("rotateArmHinge", &CranePointController::rotateArmHinge)
      .Field("armBeginningYOffset", &CranePointController::armBeginningYOffset)
      .Field("armMiddleYOffset", &CranePointController::armMiddleYOffset)
      .Field("armEndYOffset", &CranePointController::armEndYOffset)
      .Field("craneArmAudio", &CranePointController::craneArmAudio)
      .Field("curTarget", &CranePointController::curTarget)
      .Field("minExtension", &CranePointController::minExtension)
      .Field("maxExtension", &CranePointController::maxExtension)
      .Method("ResetArmPosition", &CranePointController::ResetArmPosition);
}

Transform& CranePointController::Trans() {
  if (!_trans) _trans = &transform();
  return *_trans;
}

void CranePointController::MoveArm(Vector3 delta) {
  // Depth isn't clamped, and neither the angle nor the length uses it.
  curTarget.z += delta.z;
  curTarget.x = std::clamp(curTarget.x + delta.x, controlArea.x, controlArea.xMax());
  curTarget.y = std::clamp(curTarget.y + delta.y, controlArea.y, controlArea.yMax());
  // The sound follows the requested move, so pushing against the area's edge is still heard.
  if (craneArmAudio) craneArmAudio->ArmMoved(glm::length(delta));
  UpdateRotationTarget();
}

void CranePointController::SetNormalizedPosition(float nx, float ny) {
  // Shares aren't clamped: with x = 2 and width 3.5, 0.5 gives 3.75 and 1.2 lands outside the
  // area.
  curTarget.x = controlArea.x + controlArea.width * nx;
  curTarget.y = controlArea.y + controlArea.height * ny;
  UpdateRotationTarget();
  PoseArm();
}

void CranePointController::SlowlySetNormalizedPosition(float nx, float ny) {
  SetNormalizedPosition(nx, ny);
}

void CranePointController::SetStartPosition(float, float) {
  curTarget.x = 3;
  curTarget.y = 5;
  UpdateRotationTarget();
  PoseArm();
}

void CranePointController::SetConfig(const std::shared_ptr<CraneConfig>& config) {
  // The current target isn't clamped to the new area until the next MoveArm.
  if (config) controlArea = config->area;
}

void CranePointController::ResetArmPosition() {
  // Writes a fixed pose and leaves curTarget alone, so the next PoseArm replaces it.
  if (ArmBeginning) ArmBeginning->SetLocalPosition({0, -1.5f, -0.03381702f});
  if (ArmMiddle) ArmMiddle->SetLocalPosition({0, -0.75f, -0.03121571f});
  if (ArmEnd) ArmEnd->SetLocalPosition({0, -0.18f, 0});
  if (rotateArmHinge) rotateArmHinge->SetLocalEulerAngles({0, 0, -90});
}

void CranePointController::OnUpdate() {
  PoseArm();
}

void CranePointController::OnDisable() {
  // ExtendArm, which otherwise ends the strain, no longer runs from the update once this is
  // disabled.
  if (craneOverExtender) craneOverExtender->Stop();
}

Vector3 CranePointController::HingeLocalPosition() {
  if (!rotateArmHinge) return {0, 0, 0};
  return Trans().InverseTransformPoint(rotateArmHinge->position());
}

// Must follow a change of curTarget, since RotateArm only reads the stored angle.
void CranePointController::UpdateRotationTarget() {
  Vector3 hinge = HingeLocalPosition();
  armRotationTarget = std::atan2(curTarget.y - hinge.y, curTarget.x - hinge.x) * kRadToDeg;
}

void CranePointController::PoseArm() {
  RotateArm();
  ExtendArm();
}

void CranePointController::RotateArm() {
  // A target up and right of the hinge at 45 degrees gives a z angle of -135.
  if (rotateArmHinge) rotateArmHinge->SetEulerAngles({0, -180, -90 - armRotationTarget});
}

void CranePointController::ExtendArm() {
  Vector3 hinge = HingeLocalPosition();
  float d = glm::length(Vector2(curTarget.x - hinge.x, curTarget.y - hinge.y));
  if (craneOverExtender) {
    if (d > maxExtension) {
      craneOverExtender->OverExtend();
    } else if (d < minExtension) {
      craneOverExtender->UnderExtend();
    } else if (d > minExtension + kExtensionHysteresis && d < maxExtension - kExtensionHysteresis) {
      craneOverExtender->Stop();
    }
  }
  // The arm stops at its limits even when the target lies further away. minExtension must not
  // exceed maxExtension, as std::clamp requires.
  float length = std::clamp(d, minExtension, maxExtension);
  PlaceSegment(ArmBeginning, length, armBeginningYOffset);
  PlaceSegment(ArmMiddle, length, armMiddleYOffset);
  PlaceSegment(ArmEnd, length, armEndYOffset);
}

}  // namespace velbrook::hoistling
