/*
 * Pins two bodies together at an anchor with a Box2D revolute joint, with an optional motor and
 * angle limits. Settings live in the fields in degrees and are converted to radians on their way
 * into Box2D; readings are converted back. Each setter stores its value and then calls
 * ApplyMotorAndLimits, which updates a live joint, while CreateJoint reads the same fields for a
 * new one, so a change to the mapping belongs in both.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void HingeJoint2D::Describe(TypeDescriber<HingeJoint2D>& d) {
  d.Base<AnchoredJoint2D>()
      .Property("useMotor", &HingeJoint2D::useMotor, &HingeJoint2D::SetUseMotor)
      .Property("motor", &HingeJoint2D::motor, &HingeJoint2D::SetMotor)
      .Property("useLimits", &HingeJoint2D::useLimits, &HingeJoint2D::SetUseLimits)
      .Property("limits", &HingeJoint2D::limits, &HingeJoint2D::SetLimits)
      .Method("SetUseMotor", &HingeJoint2D::SetUseMotor)
      .Method("SetUseLimits", &HingeJoint2D::SetUseLimits);
}

void HingeJoint2D::SetUseMotor(bool use) {
  useMotor_ = use;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetUseLimits(bool use) {
  useLimits_ = use;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
  limits_ = limits;
  ApplyMotorAndLimits();
}

void HingeJoint2D::ApplyMotorAndLimits() {
  // The cast relies on CreateJoint below, which makes a revolute joint.
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  // With no joint the setting just waits in its field for CreateJoint.
  if (!j) return;
  j->EnableMotor(useMotor_);
  j->SetMotorSpeed(motor_.motorSpeed * math::kDeg2Rad);
  j->SetMaxMotorTorque(motor_.maxMotorTorque);
  j->EnableLimit(useLimits_);
  // Box2D asserts that the lower limit is not above the upper, so limits given as 90 and -30 go in
  // as -30 and 90.
  j->SetLimits(std::min(limits_.min, limits_.max) * math::kDeg2Rad,
               std::max(limits_.min, limits_.max) * math::kDeg2Rad);
  j->GetBodyB()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? j->GetJointAngle() * math::kRad2Deg : 0;
}

float HingeJoint2D::jointSpeed() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? j->GetJointSpeed() * math::kRad2Deg : 0;
}

float HingeJoint2D::referenceAngle() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? j->GetReferenceAngle() * math::kRad2Deg : 0;
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body& other, b2Body& own,
                                   Rigidbody2D* connected) {
  Anchors a = PrepareAnchors(other, own, connected);
  b2RevoluteJointDef def;
  def.bodyA = &other;
  def.bodyB = &own;
  def.localAnchorA = a.other;
  def.localAnchorB = a.own;
  // Makes the current pose angle zero, from which the limits are counted. With own at 50 degrees
  // and other at 20 the reference is 30; turning own to 65 then reads as 15. A joint made anew
  // takes a new zero.
  def.referenceAngle = own.GetAngle() - other.GetAngle();
  def.collideConnected = enableCollision();
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * math::kDeg2Rad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  def.enableLimit = useLimits_;
  // Ordered as in ApplyMotorAndLimits, so a new joint and an updated one get the same range.
  def.lowerAngle = std::min(limits_.min, limits_.max) * math::kDeg2Rad;
  def.upperAngle = std::max(limits_.min, limits_.max) * math::kDeg2Rad;
  return world.CreateJoint(&def);
}

}  // namespace velbrook::engine
