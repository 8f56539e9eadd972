#pragma once

#include "engine/physics/AnchoredJoint2D.h"
#include "engine/physics/JointSettings.h"

namespace velbrook::engine {

// Lets the own body slide along a line through the anchor without turning relative to the
// connected body. `angle` is the line's direction in degrees, in the connected body's frame (the
// world's without one); with autoConfigureAngle it points from the connected anchor to the own
// anchor when the joint is made. The motor's torque is a force here.
class SliderJoint2D : public AnchoredJoint2D {
 public:
  float angle() const { return angle_; }
  void SetAngle(float degrees);
  bool autoConfigureAngle() const { return autoConfigureAngle_; }
  void SetAutoConfigureAngle(bool autoConfigure);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  JointTranslationLimits2D limits() const { return limits_; }
  void SetLimits(JointTranslationLimits2D limits);

  // Units along the line and units per second; 0 while not in the world.
  float jointTranslation() const;
  float jointSpeed() const;

  static void Describe(TypeDescriber<SliderJoint2D>& d);

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body& other, b2Body& own, Rigidbody2D* connected) override;

 private:
  void ApplyMotorAndLimits();

  float angle_ = 0;
  bool autoConfigureAngle_ = true;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointTranslationLimits2D limits_;
};

}  // namespace velbrook::engine
