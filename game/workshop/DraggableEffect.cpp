/*
 * Pulses a transform's scale until PulseTime runs out or the object is pressed, then divides the
 * last factor out and disables itself. Enabling it again restarts the time.
 */
#include "game/workshop/DraggableEffect.h"

#include <cmath>

#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void DraggableEffect::Describe(TypeDescriber<DraggableEffect>& d) {
  d.Base<Behaviour>()
      .Field("PulseTime", &DraggableEffect::PulseTime)
      .Field("TargetSelf", &DraggableEffect::TargetSelf)
      .Method("Pulse", &DraggableEffect::Pulse)
      .Method("StopPulse", &DraggableEffect::StopPulse);
}

void DraggableEffect::OnCreate() {
  target = TargetSelf || !transform().parent() ? &transform() : transform().parent();
  originalScale = target->localScale();
}

void DraggableEffect::OnEnable() {
  startTime = Time::time();
}

void DraggableEffect::OnUpdate() {
  if (Time::time() - startTime < PulseTime) {
    Pulse();
    return;
  }
  StopPulse();
}

void DraggableEffect::OnPointerDown(const PointerEvent&) {
  StopPulse();
}

void DraggableEffect::Pulse() {
  if (!target) return;
  // The remainder runs from 0 to 0.4 and is folded at 0.2: at 0.5 seconds the factor is 1.1, at 1
  // second 1.2, at 2 seconds 1 again. It uses global time, so effects running together pulse in
  // step.
  float r = std::fmod(0.2f * Time::time(), 0.4f);
  scale = 1 + (0.2f - std::abs(r - 0.2f));
  target->SetLocalScale(scale * originalScale);
}

void DraggableEffect::StopPulse() {
  if (!enabled() || !target) return;
  // `scale` starts at 1, so a pulse that never ran leaves the scale as it is.
  if (scale != 0) target->SetLocalScale(target->localScale() / scale);
  scale = 1;
  SetEnabled(false);
}

}  // namespace velbrook::hoistling
