#pragma once

#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/input/ITouchBase.h"
#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

class CraneMovableThing;

// Fires once the robot hanging on the hook has been shaken, finger down, for `shakeTime`
// seconds in all; the time counts on while it hangs and starts over when it comes off.
class ScrapShakeTrigger : public ProgressTrigger, public IOnTouchDown, public IOnTouchUp {
 public:
  engine::Event<> OnStarted;
  bool startInvoked = false;
  engine::Ref<CraneMovableThing> scrapFriend;
  float shakeTime = 3;
  float currentShakeTime = 0;
  bool touchDown = false;

  void OnTouchDown() override;
  void OnTouchUp(engine::Vector3 worldDelta) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<ScrapShakeTrigger>& d);
};

}  // namespace velbrook::hoistling
