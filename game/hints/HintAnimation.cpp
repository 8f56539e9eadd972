/*
 * Turns the start and stop of a cue into two animator states on one layer. Both go through
 * PlayState, which does nothing while the animator is unset, disabled or inactive.
 */
#include "game/hints/HintAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintAnimation::Describe(TypeDescriber<HintAnimation>& d) {
  d.Base<HintActionBase>()
      .Field("animator", &HintAnimation::animator)
      .Field("doStateName", &HintAnimation::doStateName)
      .Field("stopStateName", &HintAnimation::stopStateName)
      .Field("layer", &HintAnimation::layer);
}

void HintAnimation::PlayState(const std::string& state) {
  if (animator && animator->isActiveAndEnabled()) animator->Play(state, layer);
}

void HintAnimation::DoAction() {
  if (Has(bool(animator), "animator")) PlayState(doStateName);
}

void HintAnimation::StopAction() {
  // Skips the Has check, so stopping a cue without an animator gives no warning.
  PlayState(stopStateName);
}

}  // namespace velbrook::hoistling
