#pragma once

#include "engine/physics/AnchoredJoint2D.h"
#include "engine/physics/JointSettings.h"

namespace velbrook::engine {

// Lets the own body turn about the anchor, optionally within limits and driven by a motor.
// Angles are the own body's turn relative to the connected body since the joint was made.
class HingeJoint2D : public AnchoredJoint2D {
 public:
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D limits);

  // Degrees and degrees per second; 0 while not in the world.
  float jointAngle() const;
  float jointSpeed() const;
  float referenceAngle() const;

  static void Describe(TypeDescriber<HingeJoint2D>& d);

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body& other, b2Body& own, Rigidbody2D* connected) override;

 private:
  void ApplyMotorAndLimits();

  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
};

}  // namespace velbrook::engine
