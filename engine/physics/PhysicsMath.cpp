#include "engine/physics/PhysicsMath.h"

#include <cmath>

#include "engine/core/object/Transform.h"

namespace velbrook::engine::physics {

Pose2D PoseOf(const Transform& transform) {
  Vector3 p = transform.position();
  return {{p.x, p.y}, transform.eulerAngles().z * math::kDeg2Rad};
}

Quaternion TurnAboutZ(const b2Rot& rotation) {
  // The half-angle cosine or sine, whichever is the larger, comes from a square root; the other
  // from sin = 2 sin(a/2) cos(a/2), so nothing is lost near a half turn or none.
  if (rotation.c >= 0) {
    float w = std::sqrt((1 + rotation.c) / 2);
    return {w, 0, 0, rotation.s / (2 * w)};
  }
  float z = std::sqrt((1 - rotation.c) / 2);
  return {rotation.s / (2 * z), 0, 0, z};
}

}  // namespace velbrook::engine::physics
