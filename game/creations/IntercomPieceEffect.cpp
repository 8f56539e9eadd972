/*
 * Starts and stops a visual effect through one of two backends: an animator state played by its
 * name, or a timeline director. Describe registers PlayEffect and StopEffect by name on the base,
 * and each variant adds the reference it plays through. The animator variant has nothing to stop,
 * so calling StopEffect on it has no effect, while the timeline variant stops its director.
 */
#include "game/creations/IntercomPieceEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/PlayableDirector.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void IntercomPieceEffect::Describe(TypeDescriber<IntercomPieceEffect>& d) {
  d.Base<Behaviour>()
      .Method("PlayEffect", &IntercomPieceEffect::PlayEffect)
      .Method("StopEffect", &IntercomPieceEffect::StopEffect);
}

void IntercomPieceEffect_Animator::Describe(TypeDescriber<IntercomPieceEffect_Animator>& d) {
  d.Base<IntercomPieceEffect>()
      .Field("animator", &IntercomPieceEffect_Animator::animator)
      .Field("stateName", &IntercomPieceEffect_Animator::stateName);
}

void IntercomPieceEffect_Animator::PlayEffect() {
  // An unset animator turns the call into a no-op.
  if (animator) animator->Play(stateName);
}

void IntercomPieceEffect_Timeline::Describe(TypeDescriber<IntercomPieceEffect_Timeline>& d) {
  d.Base<IntercomPieceEffect>().Field("playableDirector",
                                      &IntercomPieceEffect_Timeline::playableDirector);
}

void IntercomPieceEffect_Timeline::PlayEffect() {
  if (playableDirector) playableDirector->Play();
}

void IntercomPieceEffect_Timeline::StopEffect() {
  if (playableDirector) playableDirector->Stop();
}

}  // namespace velbrook::hoistling
