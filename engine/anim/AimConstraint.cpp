#include "engine/anim/AimConstraint.h"

#include <algorithm>

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

namespace {
constexpr float kTiny = 1e-6f;

Quaternion TurnZ(float degrees) {
  return glm::angleAxis(degrees * math::kDeg2Rad, Vector3(0, 0, 1));
}
}  // namespace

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
  // The axis as drawn, so a rig mirrored by a parent aims what it shows.
  Vector2 axis(joint.TransformVector(aimAxis));
  Vector2 toSource(source->position() - joint.position());
  if (glm::length(axis) < kTiny || glm::length(toSource) < kTiny) return;
  float degrees = math::SignedAngle(axis, toSource) * blend;
  // Under a mirror (a parent's negative scale) a turn turns the drawn axis the other way: a
  // small trial turn tells which way it goes.
  Quaternion pose = joint.rotation();
  joint.SetRotation(TurnZ(1) * pose);
  if (math::SignedAngle(axis, Vector2(joint.TransformVector(aimAxis))) < 0) degrees = -degrees;
  joint.SetRotation(TurnZ(degrees) * pose);
}

}  // namespace velbrook::engine
