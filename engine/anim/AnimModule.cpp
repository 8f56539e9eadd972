/*
 * Hands the registrar the component types and the systems for animation and tweens, each system
 * with its number, then sets up loading for clips and controllers, two calls that take no
 * registrar.
 */
#include "engine/anim/AnimModule.h"

#include "engine/anim/AimConstraint.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/reflection/Registrar.h"

namespace velbrook::engine {

void RegisterAnimModule(Registrar& r) {
  r.Type<AimConstraint>();
  r.Type<Animator>();
  r.Type<LegacyAnimation>();
  r.System<AnimationSystem>(200);
  r.System<TweenSystem>(100);
  AnimationClip::RegisterLoading();
  AnimatorController::RegisterLoading();
}

}  // namespace velbrook::engine
