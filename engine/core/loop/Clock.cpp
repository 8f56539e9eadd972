/*
 * Gives game code the current engine's clock through static calls, so an engine must exist. While
 * inFixedStep is set, time and deltaTime answer with the fixed clock; unscaled time does not
 * switch.
 */
#include "engine/core/loop/Clock.h"

#include "engine/core/loop/Engine.h"

namespace velbrook::engine {
namespace {
Clock& C() {
  return Engine::Current().clock();
}
}  // namespace

float Time::time() {
  return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
  return C().inFixedStep ? C().fixedTime : C().time;
}
float Time::deltaTime() {
  return static_cast<float>(C().inFixedStep ? C().fixedDeltaTime : C().deltaTime);
}
float Time::unscaledTime() {
  return static_cast<float>(C().unscaledTime);
}
float Time::unscaledDeltaTime() {
  return static_cast<float>(C().unscaledDeltaTime);
}
float Time::fixedDeltaTime() {
  return static_cast<float>(C().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float seconds) {
  // Zero, negative and NaN steps are ignored: a zero step would never drain the fixed accumulator.
  if (seconds > 0) C().fixedDeltaTime = seconds;
}
float Time::fixedTime() {
  return static_cast<float>(C().fixedTime);
}
float Time::timeScale() {
  return static_cast<float>(C().timeScale);
}
void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so they cannot turn time back.
  C().timeScale = scale < 0 ? 0 : scale;
}
float Time::maximumDeltaTime() {
  return static_cast<float>(C().maximumDeltaTime);
}
uint64_t Time::frameCount() {
  return C().frameCount;
}

}  // namespace velbrook::engine
