/*
 * Blends camera states and builds look rotations. A blend hands back an end state unchanged at or
 * beyond either end and computes a new one only in between.
 */
#include "engine/camera/CameraState.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {
namespace {

float Mix(float a, float b, float t) {
  // Returning the ends themselves avoids the rounding in a + (b - a).
  return t >= 1 ? b : t <= 0 ? a : a + (b - a) * t;
}

}  // namespace

void LensSettings::Describe(TypeDescriber<LensSettings>& d) {
  d.Field("orthographicSize", &LensSettings::orthographicSize)
      .Field("fieldOfView", &LensSettings::fieldOfView)
      .Field("nearClipPlane", &LensSettings::nearClipPlane)
      .Field("farClipPlane", &LensSettings::farClipPlane);
}

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
  return {Mix(a.orthographicSize, b.orthographicSize, t), Mix(a.fieldOfView, b.fieldOfView, t),
          Mix(a.nearClipPlane, b.nearClipPlane, t), Mix(a.farClipPlane, b.farClipPlane, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  if (t >= 1) return b;
  if (t <= 0) return a;
  CameraState s;
  s.position = a.position + (b.position - a.position) * t;
  s.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, t));
  s.lens = LensSettings::Lerp(a.lens, b.lens, t);
  return s;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  float length = glm::length(forward);
  // A forward too short to have a direction gives the identity instead of a division by nearly 0.
  if (length < 1e-6f) return Quaternion(1, 0, 0, 0);
  Vector3 z = forward / length;
  Vector3 x = glm::cross(up, z);
  // Looking straight along `up`: any other up will do.
  if (glm::length(x) < 1e-6f)
    x = glm::cross(std::fabs(z.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0), z);
  x = glm::normalize(x);
  // Deriving y from z and x keeps the axes perpendicular even when up is slanted towards forward.
  // Forward +z with up +y gives the identity.
  Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace velbrook::engine
