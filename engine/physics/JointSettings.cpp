/*
 * Lists the members of the motor and the two limit structs for reflection, each under its own
 * name, while units and defaults stay with the declarations in the header.
 */
#include "engine/physics/JointSettings.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void JointMotor2D::Describe(TypeDescriber<JointMotor2D>& d) {
  d.Field("motorSpeed", &JointMotor2D::motorSpeed)
      .Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void JointAngleLimits2D::Describe(TypeDescriber<JointAngleLimits2D>& d) {
  d.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
}

void JointTranslationLimits2D::Describe(TypeDescriber<JointTranslationLimits2D>& d) {
  d.Field("min", &JointTranslationLimits2D::min).Field("max", &JointTranslationLimits2D::max);
}

}  // namespace velbrook::engine
