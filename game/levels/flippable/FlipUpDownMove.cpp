/*
 * Moves and turns the object together between the pose recorded in Init and a lowered, tilted one.
 * Each flip runs two tweens of equal length and easing, one for position and one for rotation.
 * Both flips aim at targets built from the recorded pose, so Init has to run before them.
 */
#include "game/levels/flippable/FlipUpDownMove.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/SFXSounds.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void FlipUpDownMove::Describe(TypeDescriber<FlipUpDownMove>& d) {
  d.Base<FlippableLevelObject>()
      .Field("downEuler", &FlipUpDownMove::downEuler)
      .Field("downPosition", &FlipUpDownMove::downPosition)
      .Field("easing", &FlipUpDownMove::easing);
}

void FlipUpDownMove::Init() {
  // Has to be read before the object is lowered below, or the lowered place would count as
  // standing.
  upPosition = Trans->position();
  // Recorded also when it starts standing, so a later flip up returns to the authored pose.
  upRotation = Trans->rotation();
  flippedUp = true;
  if (!enableFlipIn) return;
  Trans->SetEulerAngles(downEuler);
  Trans->Translate(downPosition);
  SetShown(false);
  flippedUp = false;
}

void FlipUpDownMove::FlipUp() {
  KillTweens();
  PlayFlipUpSound(
      DefaultSound(&SFXSounds::sfx_Flippable_Move_Up, &SFXSounds::sfx_Flippable_MoveSmall_Up));
  SetShown(true);
  DOMove(*Trans, upPosition, flipDurationUp).SetEase(easing);
  DORotateQuaternion(*Trans, upRotation, flipDurationUp).SetEase(easing);
  flippedUp = true;
}

void FlipUpDownMove::FlipDown() {
  KillTweens();
  PlayFlipDownSound(
      DefaultSound(&SFXSounds::sfx_Flippable_Move_Down, &SFXSounds::sfx_Flippable_MoveSmall_Down));
  // The target comes from the recorded position and not the current one, so repeated or
  // interrupted flips don't drift. Standing at y 3 with a downPosition y of -2, it ends at y 1
  // each time.
  DOMove(*Trans, upPosition + downPosition, flipDurationDown).SetEase(easing);
  // Only this tween hides the object. The move takes the same flipDurationDown, so one callback
  // serves both.
  DORotateQuaternion(*Trans, math::EulerToQuaternion(downEuler), flipDurationDown)
      .SetEase(easing)
      .SetLink(this)
      .OnComplete([this] { SetShown(false); });
  flippedUp = false;
}

}  // namespace velbrook::hoistling
