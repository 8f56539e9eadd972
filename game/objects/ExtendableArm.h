#pragma once

#include <memory>
#include <string>

#include "engine/anim/AimConstraint.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace velbrook::hoistling {

class SFXSoundList;

// The second character's grappling arm: the wrist shoots out to a grab point and either pulls
// her there (ExtendArmMove) or brings an object back (ExtendArmPickup). Head and arm aim at the
// grab point through the rig's aim constraints while it works.
class ExtendableArm : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> armJoint;
  engine::Ref<engine::Transform> wristJoint;
  engine::Ref<engine::LineRenderer> armLineRenderer;
  engine::Ref<engine::Animator> rigAnimator;
  engine::Ref<engine::ParticleSystem> grabHitEffect;
  engine::Ref<engine::AimConstraint> headConstraint;
  engine::Ref<engine::AimConstraint> armConstraint;
  engine::Vector3 armRotOffset{0, 90, 0};
  engine::Vector3 wristRotOffset{0, 90, 0};
  float centerHandOffset = 0;
  float extendSpeed = 10;
  float moveSpeed = 5;
  engine::Event<> OnComplete;
  std::shared_ptr<SFXSoundList> armGrab_Sfx;
  std::shared_ptr<SFXSoundList> move_Sfx;
  std::shared_ptr<SFXSoundList> stop_Sfx;
  engine::Ref<engine::AudioSource> source_armShoot;
  engine::Ref<engine::Transform> grabTarget;
  engine::Ref<engine::Transform> moveTarget;
  bool active = false;
  engine::Sequence seq;
  engine::Vector3 wristStartPos{0, 0, 0};
  engine::Ref<engine::Transform> armLineTrans;
  bool attachWrist = false;
  engine::Vector3 adjustedGrabPos{0, 0, 0};
  bool attachPickup = false;
  engine::Tween headConTween;
  engine::Tween armConTween;

  // Returns how long the whole move takes, in seconds.
  float ExtendArmMove(engine::Transform* _moveTarget, engine::Transform* _grabTarget, bool reset);
  void ExtendArmPickup(engine::Transform* _grabTarget);
  void ResetArm(std::string animToPlay);

  void OnStart() override;
  void OnLateUpdate() override;
  static void Describe(engine::TypeDescriber<ExtendableArm>& d);

 private:
  // Aims and shows the arm at the grab target; returns the wrist's distance to it.
  float StartAim();
  void TweenWeight(engine::AimConstraint* constraint, engine::Tween& tween, float weight,
                   float duration, bool deactivate);
  void ShowArm(bool shown);
  void ShootSound(bool on);
  void Play(SFXSoundList* list);
};

}  // namespace velbrook::hoistling
