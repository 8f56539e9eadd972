/*
 * Solves the reach as a triangle of the two bones and the line to the target: the root turns
 * first, then the middle joint, both through Turn, which leaves a joint alone when either
 * direction is too short to have an angle.
 */
#include "engine/anim/JointSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/Transform.h"

namespace velbrook::engine {

namespace {
constexpr float kTiny = 1e-6f;

float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}
}  // namespace

void JointSolver::Turn(Transform& joint, Vector2 from, Vector2 to) {
  if (glm::length(from) < kTiny || glm::length(to) < kTiny) return;
  float degrees = math::SignedAngle(from, to);
  Quaternion delta = glm::angleAxis(degrees * math::kDeg2Rad, Vector3(0, 0, 1));
  joint.SetRotation(delta * joint.rotation());
}

void JointSolver::PointAt(Transform& joint, Vector3 target) {
  Turn(joint, Vector2(joint.right()), Vector2(target - joint.position()));
}

bool JointSolver::ReachTwoBone(Transform& end, Vector3 target) {
  Transform* mid = end.parent();
  Transform* root = mid ? mid->parent() : nullptr;
  if (!root) return false;
  Vector2 r(root->position()), m(mid->position()), e(end.position()), t(target);
  float upper = glm::length(m - r), lower = glm::length(e - m);
  if (upper < kTiny || lower < kTiny) return true;
  // The current bend picks the side; a straight limb counts as positive.
  float side = Cross(m - r, e - m) < 0 ? -1.0f : 1.0f;
  // Bones of 3 and 4 span distances from 1 to 7; the margin keeps the divisor below above zero
  // when both are equal.
  float reach =
      std::clamp(glm::length(t - r), std::abs(upper - lower) + kTiny, upper + lower - kTiny);
  // Law of cosines: the angle at the root between the target line and the upper bone.
  float cosRoot = (upper * upper + reach * reach - lower * lower) / (2 * upper * reach);
  // Bones 3 and 4 at reach 5 give (9 + 25 - 16) / 30 = 0.6, about 53 degrees.
  float rootAngle = std::acos(std::clamp(cosRoot, -1.0f, 1.0f)) * math::kRad2Deg;
  Vector2 toTarget = glm::length(t - r) < kTiny ? m - r : t - r;
  Vector2 upperDirection = math::Rotate(glm::normalize(toTarget), -side * rootAngle);
  Turn(*root, m - r, upperDirection);
  // Read again, because turning the root has moved both joints.
  Vector2 newMid(mid->position()), newEnd(end.position());
  Turn(*mid, newEnd - newMid, t - newMid);
  return true;
}

}  // namespace velbrook::engine
