/*
 * Builds and steers a Box2D prismatic joint, which lets two bodies slide along one axis. The
 * setters store their values first, so settings made without a live joint are kept until
 * CreateJoint puts them into the definition. Motor and limit changes go straight to a live joint,
 * while a new axis means building the joint again.
 */
#include "engine/physics/SliderJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void SliderJoint2D::Describe(TypeDescriber<SliderJoint2D>& d) {
  d.Base<AnchoredJoint2D>()
      .Property("autoConfigureAngle", &SliderJoint2D::autoConfigureAngle,
                &SliderJoint2D::SetAutoConfigureAngle)
      .Property("angle", &SliderJoint2D::angle, &SliderJoint2D::SetAngle)
      .Property("useMotor", &SliderJoint2D::useMotor, &SliderJoint2D::SetUseMotor)
      .Property("motor", &SliderJoint2D::motor, &SliderJoint2D::SetMotor)
      .Property("useLimits", &SliderJoint2D::useLimits, &SliderJoint2D::SetUseLimits)
      .Property("limits", &SliderJoint2D::limits, &SliderJoint2D::SetLimits)
      .Method("SetUseMotor", &SliderJoint2D::SetUseMotor);
}

void SliderJoint2D::SetAngle(float degrees) {
  // Even an angle equal to the current one ends automatic mode. Box2D fixes the axis when the
  // joint is created, so a different angle needs a new joint.
  autoConfigureAngle_ = false;
  if (angle_ == degrees) return;
  angle_ = degrees;
  Recreate();
}

void SliderJoint2D::SetAutoConfigureAngle(bool autoConfigure) {
  if (autoConfigureAngle_ == autoConfigure) return;
  autoConfigureAngle_ = autoConfigure;
  // Switching off keeps the angle last worked out, which needs no rebuild.
  if (autoConfigure) Recreate();
}

void SliderJoint2D::SetUseMotor(bool use) {
  useMotor_ = use;
  ApplyMotorAndLimits();
}

void SliderJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  ApplyMotorAndLimits();
}

void SliderJoint2D::SetUseLimits(bool use) {
  useLimits_ = use;
  ApplyMotorAndLimits();
}

void SliderJoint2D::SetLimits(JointTranslationLimits2D limits) {
  limits_ = limits;
  ApplyMotorAndLimits();
}

void SliderJoint2D::ApplyMotorAndLimits() {
  auto* j = static_cast<b2PrismaticJoint*>(joint());
  if (!j) return;
  j->EnableMotor(useMotor_);
  j->SetMotorSpeed(motor_.motorSpeed);
  j->SetMaxMotorForce(motor_.maxMotorTorque);
  j->EnableLimit(useLimits_);
  // Box2D asserts that lower is not above upper, so limits of 3 and -1 are passed as -1 and 3.
  j->SetLimits(std::min(limits_.min, limits_.max), std::max(limits_.min, limits_.max));
  j->GetBodyB()->SetAwake(true);
}

float SliderJoint2D::jointTranslation() const {
  auto* j = static_cast<b2PrismaticJoint*>(joint());
  return j ? j->GetJointTranslation() : 0;
}

float SliderJoint2D::jointSpeed() const {
  auto* j = static_cast<b2PrismaticJoint*>(joint());
  return j ? j->GetJointSpeed() : 0;
}

b2Joint* SliderJoint2D::CreateJoint(b2World& world, b2Body& other, b2Body& own,
                                    Rigidbody2D* connected) {
  Anchors a = PrepareAnchors(other, own, connected);
  if (autoConfigureAngle_) {
    // The direction runs between the body origins, in the connected body's frame: an own body 2
    // units straight above gives 90 degrees, or 0 if the connected body is itself turned by 90.
    // Origins within Box2D's slop give no usable direction, so the angle stays as it was.
    b2Vec2 along = other.GetLocalVector(own.GetPosition() - other.GetPosition());
    if (along.LengthSquared() > b2_linearSlop * b2_linearSlop)
      angle_ = std::atan2(along.y, along.x) * math::kRad2Deg;
  }
  float radians = angle_ * math::kDeg2Rad;
  b2PrismaticJointDef def;
  def.bodyA = &other;
  def.bodyB = &own;
  def.localAnchorA = a.other;
  def.localAnchorB = a.own;
  def.localAxisA.Set(std::cos(radians), std::sin(radians));
  // Holds the present relative angle: bodies at 30 and 10 degrees stay 20 apart instead of being
  // turned to match.
  def.referenceAngle = own.GetAngle() - other.GetAngle();
  def.collideConnected = enableCollision();
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed;
  def.maxMotorForce = motor_.maxMotorTorque;
  def.enableLimit = useLimits_;
  def.lowerTranslation = std::min(limits_.min, limits_.max);
  def.upperTranslation = std::max(limits_.min, limits_.max);
  return world.CreateJoint(&def);
}

}  // namespace velbrook::engine
