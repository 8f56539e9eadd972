#pragma once

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// A joint motor: degrees per second and newton metres for a hinge, units per second and
// newtons for a slider.
struct JointMotor2D {
  float motorSpeed = 0;
  float maxMotorTorque = 10000;
  static void Describe(TypeDescriber<JointMotor2D>& d);
};

// Hinge limits in degrees, relative to the angle between the bodies when the joint was made.
struct JointAngleLimits2D {
  float min = 0;
  float max = 359;
  static void Describe(TypeDescriber<JointAngleLimits2D>& d);
};

// Slider limits along its axis, in units from the starting offset.
struct JointTranslationLimits2D {
  float min = 0;
  float max = 0;
  static void Describe(TypeDescriber<JointTranslationLimits2D>& d);
};

}  // namespace velbrook::engine
