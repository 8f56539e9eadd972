#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::hoistling {

class CraneArmAudio;
class CraneConfig;
class CraneOverExtender;

// The crane's invisible target point inside its control area, and the arm that turns and
// telescopes towards it. Its transform is the frame of the control area. While enabled it poses
// the arm every frame; SetNormalizedPosition poses it at once.
class CranePointController : public engine::Behaviour {
 public:
  engine::Ref<CraneOverExtender> craneOverExtender;
  engine::Rect controlArea;
  // The three telescopic segments, nested along the hinge's local y axis.
  engine::Ref<engine::Transform> ArmBeginning;
  engine::Ref<engine::Transform> ArmMiddle;
  engine::Ref<engine::Transform> ArmEnd;
  engine::Ref<engine::Transform> ArmTip;
  engine::Ref<engine::Transform> rotateArmHinge;
  float armBeginningYOffset = 0;
  float armMiddleYOffset = 0;
  float armEndYOffset = 0;
  engine::Ref<CraneArmAudio> craneArmAudio;
  // In the local space of this transform.
  engine::Vector3 curTarget{0, 0, 0};
  // Degrees, from the hinge to the target point.
  float armRotationTarget = 0;
  float minExtension = 2.2f;
  float maxExtension = 5;

  engine::Transform& Trans();

  // Moves the target by a world delta, one to one, kept inside the control area.
  void MoveArm(engine::Vector3 delta);
  void SetNormalizedPosition(float nx, float ny);
  void SlowlySetNormalizedPosition(float nx, float ny);
  // Ignores its arguments: the start position is fixed.
  void SetStartPosition(float nx, float ny);
  void SetConfig(const std::shared_ptr<CraneConfig>& config);
  // The folded pose the animator takes over from.
  void ResetArmPosition();

  void OnUpdate() override;
  void OnDisable() override;

  static void Describe(engine::TypeDescriber<CranePointController>& d);

 private:
  engine::Vector3 HingeLocalPosition();
  void UpdateRotationTarget();
  void PoseArm();
  void RotateArm();
  void ExtendArm();

  engine::Ref<engine::Transform> _trans;
};

}  // namespace velbrook::hoistling
