#include "engine/physics/PhysicsMath.h"

#include "engine/core/Transform.h"

namespace velbrook::engine::physics {

Pose2D PoseOf(const Transform& transform) {
  Vector3 p = transform.position();
  return {{p.x, p.y}, transform.eulerAngles().z * math::kDeg2Rad};
}

}  // namespace velbrook::engine::physics
