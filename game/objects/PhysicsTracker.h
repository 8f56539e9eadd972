#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Rigidbody2D;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Remembers how fast its object moved over the last few frames (or physics steps), so a
// released object can be thrown with the movement it had on the hook.
class PhysicsTracker : public Behaviour {
 public:
  struct HistoryVelocity {
    Vector2 velocity{0, 0};
  };

  // Samples once per physics step instead of once per frame.
  bool InFixedUpdate = false;
  int bufferSize = 3;
  int averageDeltaSteps = 2;
  Vector3 lastPos{0, 0, 0};
  // Oldest first.
  std::vector<HistoryVelocity> positionDeltaHistory;

  void Reset();
  Vector2 GetLatestTrackedVelocity() const;
  Vector2 GetAverageTrackedVelocity() const;
  // The mean of the newest averageDeltaSteps samples.
  Vector2 GetAverageTrackedVelocityLimited() const;
  // The direction of the latest, average or limited average velocity, scaled to |inputVector|.
  Vector2 TurnVectorToDelta(Vector2 inputVector) const;
  Vector2 TurnVectorToAvergae(Vector2 inputVector) const;
  Vector2 TurnVectorToLimitedAverage(Vector2 inputVector) const;

  void OnUpdate() override;
  void OnFixedStep() override;

  static void Describe(TypeDescriber<PhysicsTracker>& d);

 private:
  void Sample(float stepTime);
  Vector2 MeanOfNewest(size_t count) const;
};

}  // namespace velbrook::hoistling
