/*
 * Slides the object between the position recorded in Init and one shifted by downPosition, with an
 * event for each direction. Init lowers and hides it when it is to flip in. Otherwise it stays in
 * place and counts as standing.
 */
#include "game/levels/flippable/FlippableMove.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/SFXSounds.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void FlippableMove::Describe(TypeDescriber<FlippableMove>& d) {
  d.Base<FlippableLevelObject>()
      .Field("downPosition", &FlippableMove::downPosition)
      .Field("easingDownPos", &FlippableMove::easingDownPos)
      .Field("easingUpPos", &FlippableMove::easingUpPos)
      .Field("OnFlippedUp", &FlippableMove::OnFlippedUp)
      .Field("OnFlippingDown", &FlippableMove::OnFlippingDown);
}

void FlippableMove::Init() {
  // Read before the shift below, since FlipUp returns to exactly this position.
  upPosition = Trans->position();
  flippedUp = true;
  if (!enableFlipIn) return;
  Trans->SetPosition(upPosition + downPosition);
  SetShown(false);
  flippedUp = false;
}

void FlippableMove::FlipUp() {
  KillTweens();
  PlayFlipUpSound(
      DefaultSound(&SFXSounds::sfx_Flippable_Move_Up, &SFXSounds::sfx_Flippable_MoveSmall_Up));
  SetShown(true);
  // OnFlippedUp waits for the end of the slide, whereas flippedUp is already true while the object
  // is still rising.
  DOMove(*Trans, upPosition, flipDurationUp).SetEase(easingUpPos).SetLink(this).OnComplete([this] {
    OnFlippedUp.Invoke();
  });
  flippedUp = true;
}

void FlippableMove::FlipDown() {
  KillTweens();
  PlayFlipDownSound(
      DefaultSound(&SFXSounds::sfx_Flippable_Move_Down, &SFXSounds::sfx_Flippable_MoveSmall_Down));
  OnFlippingDown.Invoke();
  // The drop is measured from where the object is now, which need not be upPosition. At y 5 with
  // the default downPosition it slides to y 3.
  DOMove(*Trans, Trans->position() + downPosition, flipDurationDown)
      .SetEase(easingDownPos)
      .SetLink(this)
      .OnComplete([this] { SetShown(false); });
  flippedUp = false;
}

}  // namespace velbrook::hoistling
