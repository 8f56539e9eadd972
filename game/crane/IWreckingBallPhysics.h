#pragma once

namespace velbrook::hoistling {

// The crate component of a wrecking ball: the crane switches it between its play physics and
// its locked physics as the crane unfolds and folds.
class IWreckingBallPhysics {
 public:
  virtual ~IWreckingBallPhysics() = default;
  virtual void SetPlayWreckingballPhysics() = 0;
  virtual void SetLockedWreckingballPhysics() = 0;
};

}  // namespace velbrook::hoistling
