#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Rigidbody2D;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Remembers how fast its object moved over the last few frames (or physics steps), so a
// released object can be thrown with the movement it had on the hook.
class PhysicsTracker : public engine::Behaviour {
 public:
  struct HistoryVelocity {
    engine::Vector2 velocity{0, 0};
  };

  // Samples once per physics step instead of once per frame.
  bool InFixedUpdate = false;
  int bufferSize = 3;
  int averageDeltaSteps = 2;
  engine::Vector3 lastPos{0, 0, 0};
  // Oldest first.
  std::vector<HistoryVelocity> positionDeltaHistory;

  void Reset();
  engine::Vector2 GetLatestTrackedVelocity() const;
  engine::Vector2 GetAverageTrackedVelocity() const;
  // The mean of the newest averageDeltaSteps samples.
  engine::Vector2 GetAverageTrackedVelocityLimited() const;
  // The direction of the latest, average or limited average velocity, scaled to |inputVector|.
  engine::Vector2 TurnVectorToDelta(engine::Vector2 inputVector) const;
  engine::Vector2 TurnVectorToAvergae(engine::Vector2 inputVector) const;
  engine::Vector2 TurnVectorToLimitedAverage(engine::Vector2 inputVector) const;

  void OnUpdate() override;
  void OnFixedStep() override;

  static void Describe(engine::TypeDescriber<PhysicsTracker>& d);

 private:
  void Sample(float stepTime);
  engine::Vector2 MeanOfNewest(size_t count) const;
};

}  // namespace velbrook::hoistling
