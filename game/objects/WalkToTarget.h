#pragma once

#include <functional>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Animator;
class Object;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// How a goal trigger walks its character to the goal spot.
struct WalkSteps {
  std::string startAnimation;
  // Empty: nothing plays on arrival.
  std::string endAnimation;
  // The start animation plays again once the character has turned.
  bool replayStartAfterTurn = false;
  float turnSeconds = 0.25f;
  // Walk duration per unit of distance.
  float secondsPerUnit = 0.2f;
};

// Plays the start animation, faces the character towards the target (mirrored when it has to
// walk left), turns it upright and walks it there; on arrival its scale is restored, the end
// animation plays and `onArrival` runs. The walk dies with `owner`.
engine::Sequence WalkToTarget(engine::Transform& character, engine::Animator* animator,
                              engine::Vector3 target, const WalkSteps& steps, engine::Object& owner,
                              std::function<void()> onArrival);

}  // namespace velbrook::hoistling
