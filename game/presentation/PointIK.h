#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AnimationClip;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Turns a rig joint to point at a target on top of the animated pose, while enabled.
// `animationClip` is the pose the rig's animator plays beneath it.
class PointIK : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> rotationJoint;
  std::shared_ptr<engine::AnimationClip> animationClip;
  engine::Ref<engine::Transform> target;

  void OnLateUpdate() override;
  static void Describe(engine::TypeDescriber<PointIK>& d);
};

}  // namespace velbrook::hoistling
