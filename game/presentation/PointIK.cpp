/*
 * Hands the joint and the target's current position to JointSolver every late update, so a moving
 * target is followed.
 */
#include "game/presentation/PointIK.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/JointSolver.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void PointIK::Describe(TypeDescriber<PointIK>& d) {
  d.Base<Behaviour>()
      .Field("rotationJoint", &PointIK::rotationJoint)
      .Field("animationClip", &PointIK::animationClip)
      .Field("target", &PointIK::target);
}

void PointIK::OnLateUpdate() {
  // Both references are dereferenced here, so a frame with either one unset leaves the joint
  // alone.
  if (rotationJoint && target) JointSolver::PointAt(*rotationJoint, target->position());
}

}  // namespace velbrook::hoistling
