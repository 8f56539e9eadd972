/*
 * Routes each change of the idle settings through NewIdle, which brings the animator layer in line
 * with the current fields. StartIdles, StopIdles and SetIdleIndex therefore just store their value
 * and call it.
 */
#include "game/objects/IdleAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void IdleAnimationController::Describe(TypeDescriber<IdleAnimationController>& d) {
  d.Base<Behaviour>()
      .Field("playIdles", &IdleAnimationController::playIdles)
      .Field("idleIndex", &IdleAnimationController::idleIndex)
      .Field("idleLayer", &IdleAnimationController::idleLayer)
      .Field("active", &IdleAnimationController::active)
      .Method("NewIdle", &IdleAnimationController::NewIdle)
      .Method("StartIdles", &IdleAnimationController::StartIdles)
      .Method("StopIdles", &IdleAnimationController::StopIdles)
      .Method("SetIdleIndex", &IdleAnimationController::SetIdleIndex);
}

Animator* IdleAnimationController::CachedAnimator() {
  // Looked up on first use and kept; while none is found, each call searches again.
  if (!animator_) animator_ = gameObject().GetComponentInChildren<Animator>(true);
  return animator_.get();
}

void IdleAnimationController::NewIdle() {
  Animator* animator = CachedAnimator();
  if (!animator) return;
  if (!playIdles || !active) {
    animator->SetLayerWeight(idleLayer, 0);
    return;
  }
  animator->SetLayerWeight(idleLayer, 1);
  // Set before Play, so that the handler state is entered with the new index in place.
  animator->SetInteger("IdleIndex", idleIndex);
  animator->Play("Idle Handler", idleLayer);
}

void IdleAnimationController::StartIdles() {
  active = true;
  NewIdle();
}

void IdleAnimationController::StopIdles() {
  active = false;
  NewIdle();
}

// While inactive this only stores the index, and the next StartIdles plays it.
void IdleAnimationController::SetIdleIndex(int index) {
  idleIndex = index;
  NewIdle();
}

}  // namespace velbrook::hoistling
