/*
 * Adds up the time a finger is down while the joint of `scrapFriend` is enabled, and calls
 * Trigger() once the sum reaches `shakeTime`. The touch callbacks only keep the `touchDown` flag
 * and raise OnStarted on the first touch; OnUpdate does the counting.
 */
#include "game/objects/ScrapShakeTrigger.h"

#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/input/InputManager.h"
#include "game/objects/CraneMovableThing.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ScrapShakeTrigger::Describe(TypeDescriber<ScrapShakeTrigger>& d) {
  d.Base<ProgressTrigger>()
      .Field("OnStarted", &ScrapShakeTrigger::OnStarted)
      .Field("scrapFriend", &ScrapShakeTrigger::scrapFriend)
      .Field("shakeTime", &ScrapShakeTrigger::shakeTime);
}

void ScrapShakeTrigger::OnEnable() {
  InputManager::RegisterTouchReceiver(this);
}

void ScrapShakeTrigger::OnDisable() {
  InputManager::UnregisterTouchReceiver(this);
}

void ScrapShakeTrigger::OnTouchDown() {
  touchDown = true;
  if (startInvoked) return;
  startInvoked = true;
  OnStarted.Invoke();
}

void ScrapShakeTrigger::OnTouchUp(Vector3) {
  touchDown = false;
}

void ScrapShakeTrigger::OnUpdate() {
  if (TriggerDone || !scrapFriend || !scrapFriend->joint) return;
  if (!scrapFriend->joint->enabled()) {
    currentShakeTime = 0;
    return;
  }
  // Lifting the finger pauses the sum without clearing it: with shakeTime 3, holds of 2 s and 1.5
  // s during one hang are enough.
  if (touchDown) currentShakeTime += Time::deltaTime();
  if (currentShakeTime >= shakeTime) Trigger();
}

}  // namespace velbrook::hoistling
