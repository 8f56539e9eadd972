/*
 * Turns the screw of a touched ball by one step and plays one turn of the screwdriver with it. The
 * progress is kept in the HammerNail, which attaches the ball after the last step.
 */
#include "game/workshop/ScrewdriverAuto.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DraggableTrigger.h"
#include "game/workshop/HammerNail.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ScrewdriverAuto::Describe(TypeDescriber<ScrewdriverAuto>& d) {
  d.Base<Behaviour>()
      .Field("draggable", &ScrewdriverAuto::draggable)
      .Field("screwdriverAnim", &ScrewdriverAuto::screwdriverAnim)
      .Method("HideScrewdriver", &ScrewdriverAuto::HideScrewdriver);
}

void ScrewdriverAuto::DoScrewAnimation(DraggableTrigger* ball) {
  if (done || !ball) return;
  if (screwdriverAnim) screwdriverAnim->Play("ScrewScrew_Once");
  // The ball is handed along so the screw can attach it. The animation has started by then, even
  // for a ball without a screw.
  if (ball->nailscrew) ball->nailscrew->HammerInScrew(ball);
}

void ScrewdriverAuto::HideScrewdriver() {
  done = true;
  if (!draggable) return;
  draggable->SetInactive();
  // Ends tweens on the body, so the hidden screwdriver is not moved any further.
  if (draggable->rbody) DOKill(draggable->rbody->transform());
}

}  // namespace velbrook::hoistling
