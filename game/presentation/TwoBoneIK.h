#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class AnimationClip;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Bends a two-bone limb (the end joint, its parent and grandparent) so the end reaches a target,
// on top of the animated pose, while enabled.
class TwoBoneIK : public Behaviour {
 public:
  Ref<Transform> endJoint;
  std::shared_ptr<AnimationClip> animationClip;
  Ref<Transform> target;

  void OnLateUpdate() override;
  static void Describe(TypeDescriber<TwoBoneIK>& d);
};

}  // namespace velbrook::hoistling
