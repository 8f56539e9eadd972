#pragma once

#include "engine/core/Math.h"

namespace velbrook::engine {

class Transform;

// Pointing and two-bone reaching in the xy plane. Call them from a late update: the animator
// writes its pose before, so they bend the animated pose instead of being overwritten by it.
class JointSolver {
 public:
  // Turns `joint` about the view axis so that its local +x points at `target`. Nothing when the
  // target sits on the joint.
  static void PointAt(Transform& joint, Vector3 target);

  // Turns the grandparent and the parent of `end` so that `end` reaches `target`, or comes as
  // close as the two bones allow, keeping the side the middle joint bends to. False, moving
  // nothing, when `end` has no parent or no grandparent.
  static bool ReachTwoBone(Transform& end, Vector3 target);

 private:
  // Turns `joint` about the view axis so that the direction `from` (world) becomes `to`.
  static void Turn(Transform& joint, Vector2 from, Vector2 to);
};

}  // namespace velbrook::engine
