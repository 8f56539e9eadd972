/*
 * Passes the end joint and the target's current position to JointSolver every late update, so the
 * limb keeps following a moving target.
 */
#include "game/presentation/TwoBoneIK.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/JointSolver.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void TwoBoneIK::Describe(TypeDescriber<TwoBoneIK>& d) {
  d.Base<Behaviour>()
      .Field("endJoint", &TwoBoneIK::endJoint)
      .Field("animationClip", &TwoBoneIK::animationClip)
      .Field("target", &TwoBoneIK::target);
}

void TwoBoneIK::OnLateUpdate() {
  // Without an end joint or a target the animated pose stays untouched.
  if (endJoint && target) JointSolver::ReachTwoBone(*endJoint, target->position());
}

}  // namespace velbrook::hoistling
