/*
 * Fires a blink trigger whenever a randomly drawn time is reached. SetNewTime draws that time, and
 * OnUpdate compares it with the clock, fires and draws again. Stopping only clears the flag.
 */
#include "game/presentation/EyesBlink.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// StartBlinking is overloaded, so the cast is needed to pick the version without arguments.
void EyesBlink::Describe(TypeDescriber<EyesBlink>& d) {
  d.Base<Behaviour>()
      .Field("blinkTriggerName", &EyesBlink::blinkTriggerName)
      .Field("minTime", &EyesBlink::minTime)
      .Field("maxTime", &EyesBlink::maxTime)
      .Field("_active", &EyesBlink::_active)
      .Method("StartBlinking", static_cast<void (EyesBlink::*)()>(&EyesBlink::StartBlinking))
      .Method("StopBlinking", &EyesBlink::StopBlinking)
      .Method("SetNewTime", &EyesBlink::SetNewTime);
}

void EyesBlink::OnStart() {
  animator_ = gameObject().GetComponent<Animator>();
  if (!animator_) Log::Warning(gameObject().name() + ": EyesBlink has no Animator to blink with");
  SetNewTime();
}

void EyesBlink::StartBlinking() {
  _active = true;
  // Draws afresh because the old time may have passed while blinking was stopped, which would
  // cause a blink at once.
  SetNewTime();
}

void EyesBlink::StartBlinking(float min, float max) {
  // The new limits stay in force for later draws too.
  minTime = min;
  maxTime = max;
  StartBlinking();
}

void EyesBlink::StopBlinking() {
  _active = false;
}

void EyesBlink::SetNewTime() {
  // With the default limits of 5 and 12, a draw at time 100 lands between 105 and 112.
  _nextBlinkTime = Time::time() + Random::Range(minTime, maxTime);
}

void EyesBlink::OnUpdate() {
  if (!_active || Time::time() < _nextBlinkTime) return;
  if (animator_) animator_->SetTrigger(blinkTriggerName);
  SetNewTime();
}

}  // namespace velbrook::hoistling
