#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace velbrook::engine {
template <class T>
class TypeDescriber;
}

namespace velbrook::hoistling {

// Picks one of its idles by weight each time the animator enters its state machine, and sets
// the integer parameter `parameterName` to that idle's index. Named in controller data.
class RandomAnimatorIdle : public engine::StateMachineBehaviour {
 public:
  struct WeightedIdle {
    int index = 0;
    float weight = 1;
    static void Describe(engine::TypeDescriber<WeightedIdle>& d);
  };

  std::string parameterName;
  std::vector<WeightedIdle> weightedIdles;

  void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
  // The index the draw r (0..the total weight) lands on; nothing for an empty list.
  std::optional<int> PickIndex(float r) const;
  float TotalWeight() const;

  static void Describe(engine::TypeDescriber<RandomAnimatorIdle>& d);
};

}  // namespace velbrook::hoistling
