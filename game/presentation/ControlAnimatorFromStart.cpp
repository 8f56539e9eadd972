/*
 * Plays the state named by animName once, in OnStart, and does nothing without an animator.
 * Changing the name afterwards has no effect, since nothing here plays it again.
 */
#include "game/presentation/ControlAnimatorFromStart.h"

#include "engine/anim/Animator.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ControlAnimatorFromStart::Describe(TypeDescriber<ControlAnimatorFromStart>& d) {
  d.Base<Behaviour>()
      .Field("animName", &ControlAnimatorFromStart::animName)
      .Field("animator", &ControlAnimatorFromStart::animator);
}

void ControlAnimatorFromStart::OnStart() {
  if (animator) animator->Play(animName);
}

}  // namespace velbrook::hoistling
