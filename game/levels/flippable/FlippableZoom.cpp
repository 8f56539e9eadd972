/*
 * Scales the object between zero and the size recorded in Init, and holds its body out of the
 * simulation until it has grown. OnStart and Init switch the body off, and Grown, run when the
 * upward tween ends, switches it on together with the animator. An object that doesn't flip in
 * gets its body back in Init.
 */
#include "game/levels/flippable/FlippableZoom.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/SFXSounds.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void FlippableZoom::Describe(TypeDescriber<FlippableZoom>& d) {
  d.Base<FlippableLevelObject>()
      .Field("startHidden", &FlippableZoom::startHidden)
      .Field("easingDown", &FlippableZoom::easingDown)
      .Field("easingUp", &FlippableZoom::easingUp)
      .Field("OnFlippedUp", &FlippableZoom::OnFlippedUp)
      .Field("OnFlippingDown", &FlippableZoom::OnFlippingDown);
}

void FlippableZoom::OnStart() {
  DisablePhysics();
}

void FlippableZoom::Init() {
  // Has to be read before the scale is set to zero, or FlipUp would grow the object to nothing.
  upScale = Trans->localScale();
  flippedUp = true;
  anim = GetComponent<Animator>();
  if (!enableFlipIn) {
    // It stands from the start, so nothing would bring its body back after the first frame.
    if (RigB) RigB->SetSimulated(true);
    return;
  }
  Trans->SetLocalScale({0, 0, 0});
  SetShown(false);
  DisablePhysics();
  flippedUp = false;
}

void FlippableZoom::FlipUp() {
  KillTweens();
  flippedUp = true;
  if (startHidden) {
    // Full size is set without a tween while the object stays hidden. This path skips Grown, so
    // there is no sound, no OnFlippedUp, and the body stays as it was.
    Trans->SetLocalScale(upScale);
    return;
  }
  PlayFlipUpSound(
      DefaultSound(&SFXSounds::sfx_Flippable_Zoom_Up, &SFXSounds::sfx_Flippable_ZoomSmall_Up));
  SetShown(true);
  DOScale(*Trans, upScale, flipDurationUp).SetEase(easingUp).SetLink(this).OnComplete([this] {
    Grown();
  });
}

void FlippableZoom::Grown() {
  if (RigB) RigB->SetSimulated(true);
  if (anim) anim->SetEnabled(true);
  OnFlippedUp.Invoke();
}

void FlippableZoom::FlipDown() {
  KillTweens();
  PlayFlipDownSound(
      DefaultSound(&SFXSounds::sfx_Flippable_Zoom_Down, &SFXSounds::sfx_Flippable_ZoomSmall_Down));
  // Off while shrinking; the next Grown turns it on again.
  if (anim) anim->SetEnabled(false);
  OnFlippingDown.Invoke();
  // The object becomes inactive only once the scale has reached zero, so the shrinking is seen.
  DOScale(*Trans, 0.0f, flipDurationDown).SetEase(easingDown).SetLink(this).OnComplete([this] {
    SetShown(false);
  });
  flippedUp = false;
}

}  // namespace velbrook::hoistling
