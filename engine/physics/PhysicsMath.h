#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Math.h"

namespace velbrook::engine {
class Transform;
}

namespace velbrook::engine::physics {

inline b2Vec2 ToB2(Vector2 v) {
  return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}

// Where a transform stands in the plane: world x, y and the z angle in radians.
struct Pose2D {
  Vector2 position{0, 0};
  float angle = 0;
};
Pose2D PoseOf(const Transform& transform);

// The turn about z that Box2D keeps as a cosine and a sine, as a unit quaternion, without
// going back to the angle.
Quaternion TurnAboutZ(const b2Rot& rotation);

// Rotates v by an angle given as its cosine and sine.
inline Vector2 Rotate(Vector2 v, float c, float s) {
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace velbrook::engine::physics
