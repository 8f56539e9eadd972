/*
 * Turns the object's changing position into a short history of velocities and answers from it with
 * the latest one, a mean, or a vector turned to one of those directions. InFixedUpdate decides
 * whether frames or physics steps feed Sample, so the two never mix in one history. After Reset
 * the getters return zero until new movement has been sampled.
 */
#include "game/objects/PhysicsTracker.h"

#include <algorithm>

#include "engine/core/loop/Clock.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kNoVelocity = 1e-5f;

// Keeps the length of inputVector but takes the direction from velocity: a velocity of (3, 4) and
// an input of length 10 give (6, 8).
Vector2 Turned(Vector2 velocity, Vector2 inputVector) {
  float length = glm::length(velocity);
  // A velocity this small has no usable direction, and at zero the division below would have no
  // valid result.
  if (length <= kNoVelocity) return {0, 0};
  return velocity / length * glm::length(inputVector);
}
}  // namespace

void PhysicsTracker::Describe(TypeDescriber<PhysicsTracker>& d) {
  d.Base<Behaviour>()
      .Field("InFixedUpdate", &PhysicsTracker::InFixedUpdate)
      .Field("bufferSize", &PhysicsTracker::bufferSize)
      .Field("averageDeltaSteps", &PhysicsTracker::averageDeltaSteps)
      .Method("Reset", &PhysicsTracker::Reset);
}

void PhysicsTracker::OnUpdate() {
  if (!InFixedUpdate) Sample(Time::deltaTime());
}

void PhysicsTracker::OnFixedStep() {
  if (InFixedUpdate) Sample(Time::fixedDeltaTime());
}

void PhysicsTracker::Sample(float stepTime) {
  // A frozen clock (time scale 0) has no step to measure a velocity over.
  if (stepTime <= 0) return;
  Vector3 position = transform().position();
  HistoryVelocity sample;
  // With an empty history, lastPos does not come from the step before, so the first sample keeps
  // zero velocity. Otherwise a jump made before or during a reset would count as enormous speed.
  if (!positionDeltaHistory.empty())
    sample.velocity = Vector2(position.x - lastPos.x, position.y - lastPos.y) / stepTime;
  positionDeltaHistory.push_back(sample);
  // Drops the oldest samples: at the default size of 3, the fourth sample pushes out the first.
  // The lower bound of 0 ends the loop at an empty history, where a negative size would go on to
  // erase from nothing.
  while (static_cast<int>(positionDeltaHistory.size()) > std::max(bufferSize, 0))
    positionDeltaHistory.erase(positionDeltaHistory.begin());
  lastPos = position;
}

void PhysicsTracker::Reset() {
  positionDeltaHistory.clear();
}

Vector2 PhysicsTracker::GetLatestTrackedVelocity() const {
  return positionDeltaHistory.empty() ? Vector2(0, 0) : positionDeltaHistory.back().velocity;
}

Vector2 PhysicsTracker::GetAverageTrackedVelocity() const {
  return MeanOfNewest(positionDeltaHistory.size());
}

Vector2 PhysicsTracker::GetAverageTrackedVelocityLimited() const {
  // Tested before the cast below, which would turn a negative count into a huge one and so average
  // the whole history.
  if (averageDeltaSteps <= 0) return {0, 0};
  return MeanOfNewest(
      std::min(static_cast<size_t>(averageDeltaSteps), positionDeltaHistory.size()));
}

// The count must not exceed the history's size, or the start index would wrap round; both callers
// keep to this. With 3 samples and a count of 2, indexes 1 and 2 are averaged.
Vector2 PhysicsTracker::MeanOfNewest(size_t count) const {
  if (count == 0) return {0, 0};
  Vector2 sum{0, 0};
  for (size_t i = positionDeltaHistory.size() - count; i < positionDeltaHistory.size(); ++i)
    sum += positionDeltaHistory[i].velocity;
  return sum / static_cast<float>(count);
}

Vector2 PhysicsTracker::TurnVectorToDelta(Vector2 inputVector) const {
  return Turned(GetLatestTrackedVelocity(), inputVector);
}

Vector2 PhysicsTracker::TurnVectorToAvergae(Vector2 inputVector) const {
  return Turned(GetAverageTrackedVelocity(), inputVector);
}

Vector2 PhysicsTracker::TurnVectorToLimitedAverage(Vector2 inputVector) const {
  return Turned(GetAverageTrackedVelocityLimited(), inputVector);
}

}  // namespace velbrook::hoistling
