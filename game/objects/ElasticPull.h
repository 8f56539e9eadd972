#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

namespace velbrook::hoistling {

class ElasticResetTrigger;
class ExtendableArm;
class LocalizedSoundBase;

// An elastic the second character sits in. The crane pulls its handle back, the elastic pulls
// her back with it, and when the handle is let go far enough she is launched along `angle`.
class ElasticPull : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody2D> powerTarget;
  float forceMultiplier = 1;
  float pullMultiplier = 1;
  float angle = 0;
  float minimumDistance = 0;
  std::vector<engine::Ref<engine::LineRenderer>> lineRenderers;
  engine::Ref<ElasticResetTrigger> resetTrigger;
  engine::Ref<engine::Transform> grabPoint;
  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> placePoint;
  std::vector<engine::Ref<engine::Transform>> rotaters;
  float rotationMultiplier = 1;
  std::shared_ptr<LocalizedSoundBase> sendOffReaction;
  std::shared_ptr<LocalizedSoundBase> sendOffSFX;
  engine::Ref<engine::AudioSource> skateSource;
  engine::Ref<engine::Transform> targetTrans;
  engine::Vector2 startPos{0, 0};
  bool inPlace = false;
  engine::Vector2 direction{1, 0};
  engine::Ref<ExtendableArm> extendableArm;

  void Place();
  void SendOff();
  void UpdatePos(float pullLength);

  void OnStart() override;
  static void Describe(engine::TypeDescriber<ElasticPull>& d);

 private:
  engine::Routine Placing();
  engine::Routine SkateToPlace();
  engine::Routine CheckDistance();
  void ShowBands(bool shown);
  engine::Animator* CharacterAnimator();

  engine::RoutineHandle placeRoutine;
  engine::RoutineHandle distCheckerRoutine;
};

}  // namespace velbrook::hoistling
