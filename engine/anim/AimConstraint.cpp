#include "engine/anim/AimConstraint.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace velbrook::engine {

namespace {
constexpr float kTiny = 1e-6f;
}

void AimConstraint::Describe(TypeDescriber<AimConstraint>& d) {
  d.Base<Behaviour>()
      .Field("constrainedObject", &AimConstraint::constrainedObject)
      .Field("source", &AimConstraint::source)
      .Field("sourceWeight", &AimConstraint::sourceWeight)
      .Field("weight", &AimConstraint::weight)
      .Field("aimAxis", &AimConstraint::aimAxis);
}

void AimConstraint::SetSource(Transform* target, float targetWeight) {
  source = target;
  sourceWeight = targetWeight;
}

void AimConstraint::OnLateUpdate() {
  if (!constrainedObject || !source) return;
  float blend = std::clamp(weight, 0.0f, 1.0f) * std::clamp(sourceWeight, 0.0f, 1.0f);
  if (blend <= 0) return;
  Transform& joint = *constrainedObject;
  Vector2 axis(joint.rotation() * aimAxis);
  Vector2 toSource(source->position() - joint.position());
  if (glm::length(axis) < kTiny || glm::length(toSource) < kTiny) return;
  float degrees = math::SignedAngle(axis, toSource) * blend;
  joint.SetRotation(glm::angleAxis(degrees * math::kDeg2Rad, Vector3(0, 0, 1)) * joint.rotation());
}

}  // namespace velbrook::engine
