/*
 * Turns the object between the rotation recorded in Init and downEuler, with a tween each way.
 * Init has to run first, since FlipUp returns to upRotation. flippedUp changes as a flip starts,
 * so it tells where the object is heading and not whether the turn has ended.
 */
#include "game/levels/flippable/FlipUpDownBasic.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/SFXSounds.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void FlipUpDownBasic::Describe(TypeDescriber<FlipUpDownBasic>& d) {
  d.Base<FlippableLevelObject>()
      .Field("downEuler", &FlipUpDownBasic::downEuler)
      .Field("easingDown", &FlipUpDownBasic::easingDown)
      .Field("easingUp", &FlipUpDownBasic::easingUp);
}

void FlipUpDownBasic::Init() {
  flippedUp = true;
  // Recorded also when it starts standing, so a later flip up returns to the authored pose.
  upRotation = Trans->rotation();
  if (!enableFlipIn) return;
  // The first FlipUp tweens from whatever rotation the object has, so it is laid down here, at
  // once and unseen.
  Trans->SetEulerAngles(downEuler);
  SetShown(false);
  flippedUp = false;
}

void FlipUpDownBasic::FlipUp() {
  // A swing down still under way has to stop here, or it would go on to hide the object that is
  // now rising.
  KillTweens();
  PlayFlipUpSound(
      DefaultSound(&SFXSounds::sfx_Flippable_Basic_Up, &SFXSounds::sfx_Flippable_BasicSmall_Up));
  SetShown(true);
  DORotateQuaternion(*Trans, upRotation, flipDurationUp).SetEase(easingUp);
  flippedUp = true;
}

void FlipUpDownBasic::FlipDown() {
  KillTweens();
  PlayFlipDownSound(DefaultSound(&SFXSounds::sfx_Flippable_Basic_Down,
                                 &SFXSounds::sfx_Flippable_BasicSmall_Down));
  // Hiding waits for the end of the tween, so the whole swing down is seen.
  DORotateQuaternion(*Trans, math::EulerToQuaternion(downEuler), flipDurationDown)
      .SetEase(easingDown)
      .SetLink(this)
      .OnComplete([this] { SetShown(false); });
  flippedUp = false;
}

}  // namespace velbrook::hoistling
