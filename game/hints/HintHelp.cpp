/*
 * Plays hint groups in turn while the screen is left untouched. The touch callbacks keep
 * `interaction` and the start of the idle time, and the frame update reads both before it plays a
 * group.
 */
#include "game/hints/HintHelp.h"

#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/input/InputManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintHelp::Describe(TypeDescriber<HintHelp>& d) {
  d.Base<Behaviour>()
      .Field("idleTime", &HintHelp::idleTime)
      .Field("hintActionGroups", &HintHelp::hintActionGroups)
      .Method("SetHintStep", &HintHelp::SetHintStep);
}

void HintHelp::OnEnable() {
  InputManager::RegisterTouchReceiver(this);
}

void HintHelp::OnDisable() {
  InputManager::UnregisterTouchReceiver(this);
}

void HintHelp::OnStart() {
  if (hintActionGroups.empty()) {
    gameObject().SetActive(false);
    return;
  }
  timeSinceIdle = Time::time();
}

void HintHelp::OnUpdate() {
  if (hintActionGroups.empty()) return;
  float now = Time::time();
  if (doingHint) {
    // The frame that ends a pause only clears the flag, so the next group has to pass the touch
    // and idle checks again.
    if (now >= timeToNextHint) doingHint = false;
    return;
  }
  if (interaction || now < timeSinceIdle + idleTime) return;
  if (hintIndex < 0 || size_t(hintIndex) >= hintActionGroups.size()) hintIndex = 0;
  // `Play` returns the seconds to wait: a group played at 30 that returns 4 holds back the next
  // until 34.
  timeToNextHint = now + hintActionGroups[size_t(hintIndex)].Play();
  ++hintIndex;
  doingHint = true;
}

void HintHelp::SetHintStep(int step) {
  // Setting the same step again keeps the place in the sequence.
  if (step != hintStep) hintIndex = 0;
  hintStep = step;
}

void HintHelp::OnTouchDown() {
  interaction = true;
  for (HintActionGroup& group : hintActionGroups) group.StopAll();
}

void HintHelp::OnTouchUp(Vector3) {
  interaction = false;
  timeSinceIdle = Time::time();
}

}  // namespace velbrook::hoistling
