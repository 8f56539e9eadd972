/*
 * Treats the character as standing from Init on, whatever enableFlipIn says, and plays no sounds.
 * The work is in FlipDown, which shrinks the character to nothing and then hides it.
 */
#include "game/levels/flippable/FlippableCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void FlippableCharacter::Describe(TypeDescriber<FlippableCharacter>& d) {
  d.Base<FlippableLevelObject>()
      .Field("easingDown", &FlippableCharacter::easingDown)
      .Field("OnFlippingDown", &FlippableCharacter::OnFlippingDown);
}

void FlippableCharacter::Init() {
  flippedUp = true;
  anim = GetComponent<Animator>();
}

void FlippableCharacter::FlipUp() {
  SetShown(true);
}

void FlippableCharacter::FlipDown() {
  KillTweens();
  // An animator left running could go on changing the character while the tween shrinks it.
  if (anim) anim->SetEnabled(false);
  OnFlippingDown.Invoke();
  // The callback uses `this`, hence the link to this object. Hiding waits until the scale has
  // reached zero.
  DOScale(*Trans, 0.0f, flipDurationDown).SetEase(easingDown).SetLink(this).OnComplete([this] {
    SetShown(false);
  });
  flippedUp = false;
}

}  // namespace velbrook::hoistling
