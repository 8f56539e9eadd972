/*
 * Pulls the rope end back down when it rises too far above the arm. Enabling sets the depth once;
 * each update then compares the height with robeStartPosition. The tooHigh flag stays set across
 * frames until the resting height is reached, so a correction once begun is finished.
 */
#include "game/crane/CraneRopePhysicsModifier.h"

#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "game/input/InputManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Above the arm by more than this the rope end counts as too high ...
constexpr float kTooHighAbove = 1;
// ... and is brought back to this height above it.
constexpr float kHangAbove = 0.5f;
constexpr float kArrived = 0.001f;
}  // namespace

void CraneRopePhysicsModifier::Describe(TypeDescriber<CraneRopePhysicsModifier>& d) {
  d.Base<Behaviour>()
      .Field("zPos", &CraneRopePhysicsModifier::zPos)
      .Field("limitHeightTest", &CraneRopePhysicsModifier::limitHeightTest)
      .Field("robeStartPosition", &CraneRopePhysicsModifier::robeStartPosition)
      .Field("hangingY", &CraneRopePhysicsModifier::hangingY)
      .Method("SetIsMouseLifted", &CraneRopePhysicsModifier::SetIsMouseLifted);
}

void CraneRopePhysicsModifier::OnEnable() {
  InputManager::RegisterTouchReceiver(this);
  Vector3 p = transform().position();
  transform().SetPosition({p.x, p.y, zPos});
}

void CraneRopePhysicsModifier::OnDisable() {
  InputManager::UnregisterTouchReceiver(this);
}

void CraneRopePhysicsModifier::OnUpdate() {
  if (!limitHeightTest || !robeStartPosition) return;
  float start = robeStartPosition->position().y;
  Vector3 p = transform().position();
  // With the arm at y 3, passing 4 starts a correction down to 3.5; heights between the two are
  // left alone.
  if (p.y > start + kTooHighAbove) tooHigh = true;
  if (!tooHigh) return;
  Vector3 target{p.x, start + kHangAbove, p.z};
  Vector3 offset = target - p;
  float step = kCatchUpSpeed * Time::deltaTime();
  float distance = glm::length(offset);
  // Stopping at the target prevents overshoot, and this branch also takes a zero distance, which
  // must not reach the division.
  transform().SetPosition(distance <= step ? target : p + offset / distance * step);
  if (glm::distance(transform().position(), target) < kArrived) tooHigh = false;
}

}  // namespace velbrook::hoistling
