/*
 * Drives a nail through positionSteps, one entry per blow, and marks it completed when the last
 * entry is used. HammerIn only advances the nail, while HammerInAuto also shows the completion,
 * tells the manager and attaches the ball of a screw. The remaining methods show, shrink or punch
 * the click marker, using the scale that OnStart saved.
 */
#include "game/workshop/HammerNail.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/workshop/DraggableHoverEffect.h"
#include "game/workshop/DraggableTrigger.h"
#include "game/workshop/HammerManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HammerNail::Describe(TypeDescriber<HammerNail>& d) {
  d.Base<Behaviour>()
      .Field("nailTrans", &HammerNail::nailTrans)
      .Field("positionSteps", &HammerNail::positionSteps)
      .Field("chooseCollider", &HammerNail::chooseCollider)
      .Field("nailEffect", &HammerNail::nailEffect)
      .Field("nailIdleTrans", &HammerNail::nailIdleTrans)
      .Field("clickArea", &HammerNail::clickArea)
      .Field("choosenSound", &HammerNail::choosenSound)
      .Method("HammerIn", &HammerNail::HammerIn)
      .Method("HammerInAuto", &HammerNail::HammerInAuto)
      .Method("SetChoosable", &HammerNail::SetChoosable)
      .Method("SetUnchoosable", &HammerNail::SetUnchoosable)
      .Method("Choosen", &HammerNail::Choosen);
}

void HammerNail::OnStart() {
  // The scale must be read before SetUnchoosable shrinks the marker towards zero, or SetChoosable
  // would later grow it to the wrong size. Only x is kept, and it is applied to all three axes.
  if (clickArea) clickTargetScale = clickArea->localScale().x;
  SetUnchoosable();
}

void HammerNail::Init(HammerManager* manager) {
  hammerManager = manager;
  gameObject().SetActive(true);
}

// With two positions, the first blow moves to entry 0 and sets step to 1; the second moves to
// entry 1, sets step to 2 and completes the nail. With an empty list the first blow completes it
// without moving it.
void HammerNail::Step() {
  if (step < static_cast<int>(positionSteps.size())) {
    Vector2 to = positionSteps[step];
    if (nailTrans)
      DOLocalMove(*nailTrans, {to.x, to.y, 0}, 0.1f).SetEase(Ease::OutSine).SetDelay(0.2f);
    if (clickArea) DOPunchScale(*clickArea, Vector3(0.08f), 0.4f, 3, 1).SetDelay(0.1f);
    ++step;
  }
  // This is set as soon as the last move is queued, while the nail still has its 0.2 delay and 0.1
  // travel ahead.
  if (step >= static_cast<int>(positionSteps.size())) completed = true;
}

void HammerNail::HammerIn() {
  if (!completed) Step();
}

void HammerNail::HammerInAuto() {
  if (completed) return;
  Step();
  // Only the blow that completes the nail gets past here; earlier blows end at this line and later
  // ones at the first check, so the manager is told once.
  if (!completed) return;
  ShowCompleted();
  // For the last nail this call runs StopHammerTime, and with it InitFinishStage, before the
  // screw's ball is attached below.
  if (hammerManager) hammerManager->HammeredInAuto(this);
  if (screwDragTrigger) screwDragTrigger->Attach();
}

void HammerNail::HammerInScrew(DraggableTrigger* ball) {
  // The ball is stored before the step, because that same step may complete the screw and attach
  // it.
  screwDragTrigger = ball;
  HammerInAuto();
}

void HammerNail::ShowCompleted() {
  if (chooseCollider) chooseCollider->SetEnabled(false);
  if (!clickArea) return;
  Transform* marker = clickArea.get();
  // A shrink left over from SetUnchoosable would work against the punch and switch the marker off
  // at its end, so it is killed first.
  DOKill(*marker);
  marker->SetLocalScale(Vector3(0));
  marker->gameObject().SetActive(true);
  // A punch returns to the scale it began with, here zero, so the marker pops up once, vanishes
  // and is then switched off.
  DOPunchScale(*marker, Vector3(clickTargetScale), 0.7f, 1, 1).SetDelay(0.15f).OnComplete([marker] {
    marker->gameObject().SetActive(false);
  });
}

void HammerNail::SetChoosable() {
  if (clickArea) {
    DOKill(*clickArea);
    // Set to zero before the marker is switched on, so it grows from nothing rather than flashing
    // up at its old size.
    clickArea->SetLocalScale(Vector3(0));
    clickArea->gameObject().SetActive(true);
    DOScale(*clickArea, Vector3(clickTargetScale), 0.4f).SetEase(Ease::OutBack);
  }
  if (nailIdleTrans) {
    DOKill(*nailIdleTrans);
    DOPunchScale(*nailIdleTrans, Vector3(0.2f), 0.6f, 6, 1);
  }
}

void HammerNail::SetUnchoosable() {
  if (clickArea) {
    Transform* marker = clickArea.get();
    DOKill(*marker);
    // The marker is switched off only when the shrink has ended; doing it at once would hide the
    // movement.
    DOScale(*marker, Vector3(0), 0.3f).SetEase(Ease::InBack).OnComplete([marker] {
      marker->gameObject().SetActive(false);
    });
  }
  if (nailIdleTrans) DOKill(*nailIdleTrans);
}

void HammerNail::Choosen() {
  if (completed) return;
  if (choosenSound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(choosenSound.get(), 1, 1);
  }
  if (chooseCollider) chooseCollider->SetEnabled(false);
  // The manager removes this nail from its list before it calls SetUnchoosable on the rest, so
  // this marker is not shrunk with the others.
  if (hammerManager) hammerManager->MoveToChoosenNail(this);
  if (!clickArea) return;
  clickArea->SetLocalScale(Vector3(clickTargetScale));
  DOPunchScale(*clickArea, Vector3(0.2f), 0.4f, 3, 1);
}

}  // namespace velbrook::hoistling
