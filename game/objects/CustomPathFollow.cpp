/*
 * Puts its object on a path in every late update, at whatever distance the field holds then, and
 * carries an attached transform along as its child. The path step runs first, because the turn
 * check reads the child's world angles, which follow from the pose just written. attachedTrans
 * links the attach calls, the turn check and Detach, which unparents the passenger and moves it to
 * a fixed place.
 */
#include "game/objects/CustomPathFollow.h"

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CustomPathFollow::Describe(TypeDescriber<CustomPathFollow>& d) {
  d.Base<Behaviour>()
      .Field("pathCreator", &CustomPathFollow::pathCreator)
      .Field("endOfPathInstruction", &CustomPathFollow::endOfPathInstruction)
      .Field("DoNotReturnVuraduzid", &CustomPathFollow::DoNotReturnVuraduzid)
      .Field("useNormalizedDistance", &CustomPathFollow::useNormalizedDistance)
      .Field("distance", &CustomPathFollow::distance)
      .Field("ForcedRotation", &CustomPathFollow::ForcedRotation)
      .Field("vuraduzidZeroPosition", &CustomPathFollow::vuraduzidZeroPosition)
      .Field("attachedTrans", &CustomPathFollow::attachedTrans)
      .Field("rotateVuraduzid", &CustomPathFollow::rotateVuraduzid)
      .Method("SetPath", &CustomPathFollow::SetPath)
      .Method("Attach", &CustomPathFollow::Attach)
      .Method("AttachForcePos", &CustomPathFollow::AttachForcePos)
      .Method("Detach", &CustomPathFollow::Detach)
      .Method("VuraduzidToZero", &CustomPathFollow::VuraduzidToZero);
}

void CustomPathFollow::SetPath(BezierPath* newPath) {
  pathCreator = newPath;
}

void CustomPathFollow::Attach(Transform* attachTrans) {
  attachedTrans = attachTrans;
  if (attachTrans) attachTrans->SetParent(&transform(), true);
}

void CustomPathFollow::AttachForcePos(Transform* attachTrans) {
  attachedTrans = attachTrans;
  // Null leaves nothing attached, and there is then no transform to pose.
  if (!attachTrans) return;
  attachTrans->SetParent(&transform(), false);
  attachTrans->SetLocalPosition({0, 0, 0});
  attachTrans->SetLocalEulerAngles(ForcedRotation);
}

void CustomPathFollow::Detach() {
  // With DoNotReturnVuraduzid set the passenger stays parented and attached.
  if (DoNotReturnVuraduzid || !attachedTrans) return;
  Vector3 scale = attachedTrans->localScale();
  // Undoes the x mirroring that TurnVuraduzidRound may have left; y and z keep their scale.
  attachedTrans->SetLocalScale({1, scale.y, scale.z});
  attachedTrans->SetParent(nullptr, true);
  // Has to run before attachedTrans is cleared, since VuraduzidToZero reaches the passenger
  // through it.
  VuraduzidToZero();
  attachedTrans = nullptr;
}

void CustomPathFollow::VuraduzidToZero() {
  if (attachedTrans) attachedTrans->SetPosition(vuraduzidZeroPosition);
}

void CustomPathFollow::OnLateUpdate() {
  FollowPathAtDistance();
  TurnVuraduzidRound();
}

void CustomPathFollow::FollowPathAtDistance() {
  if (!pathCreator) return;
  // A normalized distance of 0.25 on a path of length 40 gives a dst of 10.
  dst = useNormalizedDistance ? distance * pathCreator->length() : distance;
  transform().SetPositionAndRotation(pathCreator->GetPointAtDistance(dst, endOfPathInstruction),
                                     pathCreator->GetRotationAtDistance(dst, endOfPathInstruction));
}

// Past 320 degrees about y the path has turned her to face into the screen; she is turned to
// face sideways again, mirrored.
void CustomPathFollow::TurnVuraduzidRound() {
  if (!rotateVuraduzid || !attachedTrans || attachedTrans->eulerAngles().y <= 320) return;
  Vector3 angles = attachedTrans->localEulerAngles();
  attachedTrans->SetLocalEulerAngles({angles.x, -90, angles.z});
  Vector3 scale = attachedTrans->localScale();
  // Sets x to -1 instead of negating it, so a repeat on a later frame can't flip her back.
  attachedTrans->SetLocalScale({-1, scale.y, scale.z});
}

}  // namespace velbrook::hoistling
