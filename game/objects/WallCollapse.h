#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "game/progress/ProgressTrigger.h"

namespace velbrook::engine {
class GameObject;
class HingeJoint2D;
class SpringJoint2D;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;
class WallCollapseEffect;

// A scrap pile held by a spring: the crane pulls it by its hinge, and once the finger has been
// held far enough to the left for more than `timeToBreak` physics steps the spring gives way,
// the pile falls apart and the goal is done. While pulled it shakes as hard as it is strained.
class WallCollapse : public ProgressTrigger {
 public:
  std::vector<engine::Ref<engine::GameObject>> deacitvateOnBreak;
  std::vector<engine::Ref<engine::GameObject>> activateOnBreak;
  std::vector<engine::Ref<WallCollapseEffect>> effectOnBreak;
  engine::AnimationCurve shakeCurve;
  float shakeMultiplier = 5;
  engine::Ref<engine::HingeJoint2D> _hinge;
  int breakCounter = 0;
  std::shared_ptr<SFXSoundList> sfx_ScrapPile_FallApart;
  bool _isActive = true;
  engine::Ref<engine::SpringJoint2D> _spring;
  bool touchDown = false;
  float distancePercentage = 20;
  float _originalShakeMultiplier = 0;
  float breakDistanceFromMiddle = 50;
  int timeToBreak = 50;
  // Shared by all piles: the last pile to start sets it.
  static float StaticBreakDistance;
  std::vector<engine::Ref<engine::Transform>> effectTransforms;
  std::vector<engine::Quaternion> startRotations;

  void OnStart() override;
  void OnFixedStep() override;
  void OnJointBreak(engine::Joint2D& joint) override;

  // The finger (or the left stick) pulls far enough to the left.
  static bool PullCounts();

  static void Describe(engine::TypeDescriber<WallCollapse>& d);

 private:
  bool Strained() const;
  void RestorePieces();
  void Shake(float reactionForce);
  void Collapse();
};

}  // namespace velbrook::hoistling
