#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AnimationClip;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Bends a two-bone limb (the end joint, its parent and grandparent) so the end reaches a target,
// on top of the animated pose, while enabled.
class TwoBoneIK : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> endJoint;
  std::shared_ptr<engine::AnimationClip> animationClip;
  engine::Ref<engine::Transform> target;

  void OnLateUpdate() override;
  static void Describe(engine::TypeDescriber<TwoBoneIK>& d);
};

}  // namespace velbrook::hoistling
