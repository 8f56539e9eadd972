/*
 * Hangs the rope's end from the arm tip. The tip is found by tag in the rope's own scene; its body
 * becomes the far end of the distance joint and its transform the start of the drawn rope.
 * Enabling the rope makes both links, while placement and weights wait for separate calls.
 * RopeLength feeds both the joint and the starting position, so the two agree.
 */
#include "game/crane/CraneRope.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/crane/BodyWeights.h"
#include "game/crane/RopeLineRender.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CraneRope::Describe(TypeDescriber<CraneRope>& d) {
  d.Base<Behaviour>()
      .Field("ropeLineRender", &CraneRope::ropeLineRender)
      .Field("RopeLength", &CraneRope::RopeLength)
      .Field("startMass", &CraneRope::startMass)
      .Field("startDrag", &CraneRope::startDrag)
      .Field("startAngularDrag", &CraneRope::startAngularDrag)
      .Field("startGravityScale", &CraneRope::startGravityScale)
      .Method("AttachToCrane", &CraneRope::AttachToCrane)
      .Method("InitPosition", &CraneRope::InitPosition)
      .Method("SetRopeLength", &CraneRope::SetRopeLength)
      .Method("InitWeight", &CraneRope::InitWeight);
}

Collider2D* CraneRope::Coll2D() {
  if (!coll2D_) coll2D_ = GetComponent<Collider2D>();
  return coll2D_.get();
}

Rigidbody2D* CraneRope::Rig2D() {
  if (!rig2D_) rig2D_ = GetComponent<Rigidbody2D>();
  return rig2D_.get();
}

Transform& CraneRope::Trans() {
  if (!trans_) trans_ = &transform();
  return *trans_;
}

DistanceJoint2D* CraneRope::DistJoint() {
  if (!distJoint_) distJoint_ = GetComponent<DistanceJoint2D>();
  // An attempt that finds no tip leaves the connected body null, so the next call tries again and
  // a tip that appears late is still joined.
  if (distJoint_ && !distJoint_->connectedBody()) ConnectToTip(*distJoint_);
  return distJoint_.get();
}

void CraneRope::AttachToCrane() {
  DistanceJoint2D* joint = DistJoint();
  if (joint) {
    ConnectToTip(*joint);
    joint->SetDistance(RopeLength);
  }
  Transform* tip = FindCraneTip();
  if (ropeLineRender && tip) ropeLineRender->SetStartTrans(tip);
}

void CraneRope::InitPosition() {
  Transform* tip = FindCraneTip();
  if (!tip) return;
  // A tip at y 10 with the default length 2.5 puts the rope end at y 7.5.
  Trans().SetPosition(tip->position() - RopeLength * Vector3(0, 1, 0));
}

void CraneRope::SetRopeLength(float length) {
  RopeLength = length;
  if (DistanceJoint2D* joint = DistJoint()) joint->SetDistance(length);
}

void CraneRope::InitWeight() {
  if (Rigidbody2D* body = Rig2D())
    BodyWeights{startMass, startDrag, startAngularDrag, startGravityScale}.ApplyTo(*body);
}

void CraneRope::OnEnable() {
  AttachToCrane();
}

Transform* CraneRope::FindCraneTip() const {
  for (GameObject* tip : GameObject::FindGameObjectsWithTag("CraneTip")) {
    // The tag alone is not enough: a tip from another loaded scene would hang this rope from the
    // wrong crane.
    if (tip->scene() == gameObject().scene()) return &tip->transform();
  }
  return nullptr;
}

void CraneRope::ConnectToTip(DistanceJoint2D& joint) {
  Transform* tip = FindCraneTip();
  joint.SetConnectedBody(tip ? tip->GetComponent<Rigidbody2D>() : nullptr);
}

}  // namespace velbrook::hoistling
