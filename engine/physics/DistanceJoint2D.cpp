/*
 * Ties the anchors of two bodies to a length, either exactly or as an upper bound. The fields hold
 * the settings, so the setters work with or without a live Box2D joint: CreateJoint copies them
 * into a new joint and ApplyLengths pushes them into an existing one. Both must turn the fields
 * into limits in the same way.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

DistanceJoint2D::DistanceJoint2D() : AnchoredJoint2D(false) {}

void DistanceJoint2D::Describe(TypeDescriber<DistanceJoint2D>& d) {
  d.Base<AnchoredJoint2D>()
      .Property("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance,
                &DistanceJoint2D::SetAutoConfigureDistance)
      .Property("distance", &DistanceJoint2D::distance, &DistanceJoint2D::SetDistance)
      .Property("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly,
                &DistanceJoint2D::SetMaxDistanceOnly)
      .Method("SetDistance", &DistanceJoint2D::SetDistance);
}

void DistanceJoint2D::SetDistance(float distance) {
  // Left on, the next CreateJoint would replace the given distance with a measured one.
  autoConfigureDistance_ = false;
  distance_ = distance;
  ApplyLengths();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
  if (autoConfigureDistance_ == autoConfigure) return;
  autoConfigureDistance_ = autoConfigure;
  // Measuring happens in CreateJoint, so switching on needs a new joint; switching off keeps the
  // last distance.
  if (autoConfigure) Recreate();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
  maxDistanceOnly_ = maxOnly;
  ApplyLengths();
}

void DistanceJoint2D::ApplyLengths() {
  auto* j = static_cast<b2DistanceJoint*>(joint());
  if (!j) return;
  // Box2D clamps each limit by the other: open the lower one first.
  j->SetLength(distance_);
  // Going from 5 to 2 with both limits at 5, SetMaxLength(2) alone would leave the maximum at 5.
  j->SetMinLength(0);
  j->SetMaxLength(distance_);
  j->SetMinLength(maxDistanceOnly_ ? 0 : distance_);
  j->GetBodyA()->SetAwake(true);
  j->GetBodyB()->SetAwake(true);
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body& other, b2Body& own,
                                      Rigidbody2D* connected) {
  Anchors a = PrepareAnchors(other, own, connected);
  // World anchors at (0, 0) and (3, 4) store 5 in distance_, which the getter then reports.
  if (autoConfigureDistance_)
    distance_ = b2Distance(other.GetWorldPoint(a.other), own.GetWorldPoint(a.own));
  b2DistanceJointDef def;
  def.bodyA = &other;
  def.bodyB = &own;
  def.localAnchorA = a.other;
  def.localAnchorB = a.own;
  def.collideConnected = enableCollision();
  def.length = distance_;
  def.maxLength = distance_;
  // The def's stiffness stays 0, so a rope has no spring pulling between its limits.
  def.minLength = maxDistanceOnly_ ? 0 : distance_;
  return world.CreateJoint(&def);
}

}  // namespace velbrook::engine
