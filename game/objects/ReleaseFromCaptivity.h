#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::hoistling {

class SFXSoundList;

// A captive that pops out at `placePoint` when freed, once.
class ReleaseFromCaptivity : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> captive;
  engine::Ref<engine::Animator> captiveAnimator;
  std::string releaseAnimState;
  // Below 0: the event waits for the pop-out to finish.
  float releaseDelay = -1;
  engine::Ref<engine::Transform> placePoint;
  std::shared_ptr<SFXSoundList> releaseReaction_SFX;
  engine::Event<> OnReleased;
  bool isReleased = false;

  void Release();
  static void Describe(engine::TypeDescriber<ReleaseFromCaptivity>& d);

 private:
  void PlaceCaptive();
  engine::Routine AnnounceRelease(float popSeconds);
};

}  // namespace velbrook::hoistling
