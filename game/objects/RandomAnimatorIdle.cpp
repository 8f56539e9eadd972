/*
 * Chooses an idle by weighted chance when the animator enters the state machine: a number is drawn
 * up to the total weight, and PickIndex finds the entry it falls on.
 */
#include "game/objects/RandomAnimatorIdle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void RandomAnimatorIdle::WeightedIdle::Describe(TypeDescriber<WeightedIdle>& d) {
  d.Field("index", &WeightedIdle::index).Field("weight", &WeightedIdle::weight);
}

void RandomAnimatorIdle::Describe(TypeDescriber<RandomAnimatorIdle>& d) {
  d.Field("parameterName", &RandomAnimatorIdle::parameterName)
      .Field("weightedIdles", &RandomAnimatorIdle::weightedIdles);
}

float RandomAnimatorIdle::TotalWeight() const {
  float total = 0;
  for (const WeightedIdle& idle : weightedIdles) total += idle.weight;
  return total;
}

std::optional<int> RandomAnimatorIdle::PickIndex(float r) const {
  float running = 0;
  for (const WeightedIdle& idle : weightedIdles) {
    // For weights 1 and 3 and a draw of 2.5, the sum runs 1, then 4, so the second entry is
    // chosen.
    running += idle.weight;
    if (running >= r) return idle.index;
  }
  return std::nullopt;
}

void RandomAnimatorIdle::OnStateMachineEnter(Animator& animator, int) {
  std::optional<int> index = PickIndex(Random::Range(0.0f, TotalWeight()));
  // An empty list yields no index, and the parameter then keeps its old value.
  if (index) animator.SetInteger(parameterName, *index);
}

}  // namespace velbrook::hoistling
