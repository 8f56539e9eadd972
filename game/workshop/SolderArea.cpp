/*
 * Runs one solder spot from first contact to completion. A tagged collider entering the trigger
 * calls Activate, OnUpdate then adds up frame time and fades the solder in, and SolderDone reports
 * to the manager once reqSolderTime is reached. Leaving early stops the timer and effects, and the
 * next entry begins again from zero. Init should run before any contact, since it stores the
 * manager that receives the report.
 */
#include "game/workshop/SolderArea.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/hints/HintActionBase.h"
#include "game/workshop/DropAreaTrigger.h"
#include "game/workshop/Solder.h"
#include "game/workshop/SolderManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SolderArea::Describe(TypeDescriber<SolderArea>& d) {
  d.Base<Behaviour>()
      .Field("dropAreaTriggers", &SolderArea::dropAreaTriggers)
      .Field("solder", &SolderArea::solder)
      .Field("smokeEffect", &SolderArea::smokeEffect)
      .Field("solderPlacementTrans", &SolderArea::solderPlacementTrans)
      .Field("wiresBrokenHolder", &SolderArea::wiresBrokenHolder)
      .Field("wiresJoinedHolder", &SolderArea::wiresJoinedHolder)
      .Field("solderSprites", &SolderArea::solderSprites)
      .Field("targetSolderAlpha", &SolderArea::targetSolderAlpha)
      .Field("completeSound", &SolderArea::completeSound)
      .Field("solderSource", &SolderArea::solderSource)
      .Field("hintActions", &SolderArea::hintActions)
      .Method("HintSolderArea", &SolderArea::HintSolderArea);
}

void SolderArea::ShowWires(bool joined) {
  if (wiresBrokenHolder) wiresBrokenHolder->SetActive(!joined);
  if (wiresJoinedHolder) wiresJoinedHolder->SetActive(joined);
}

// Puts the spot in its unsoldered state: broken wires shown and solder invisible. The timer is
// left to Activate, which clears it at each start.
void SolderArea::Init(SolderManager* manager) {
  solderManager = manager;
  active = false;
  IsSolderDone = false;
  ShowWires(false);
  UpdateSolderProgress(0);
}

void SolderArea::Activate() {
  active = true;
  solderTimer = 0;
  // The wires show as joined from the first contact, not from completion, and leaving early does
  // not switch them back.
  ShowWires(true);
  UpdateSolderProgress(0);
  if (solder && solderPlacementTrans) solder->PlaceSolder(solderPlacementTrans->position());
  doCountDown = true;
  if (solderSource) solderSource->Play();
  if (smokeEffect) smokeEffect->Play();
}

// Fades the solder in linearly: with a target of 0.7, half a second gives alpha 0.35. The clamp
// holds a frame that overshoots, such as 1.2 s, at 0.7.
void SolderArea::UpdateSolderProgress(float time) {
  float alpha = targetSolderAlpha * std::clamp(time / reqSolderTime, 0.0f, 1.0f);
  for (auto& sprite : solderSprites) {
    if (sprite) sprite->color.a = alpha;
  }
}

void SolderArea::OnUpdate() {
  if (!active || !doCountDown) return;
  solderTimer += Time::deltaTime();
  UpdateSolderProgress(solderTimer);
  if (solderTimer >= reqSolderTime) SolderDone();
}

void SolderArea::OnTriggerEnter(Collider2D& other) {
  // An active spot ignores further entries, which would restart its timer, and a finished one must
  // not be counted twice by the manager.
  if (active || IsSolderDone || !other.gameObject().CompareTag(triggerTag)) return;
  Activate();
}

void SolderArea::OnTriggerExit(Collider2D& other) {
  // After completion active is already false, so moving the iron away changes nothing.
  if (!active || !other.gameObject().CompareTag(triggerTag)) return;
  StopEffects();
  active = false;
}

void SolderArea::StopEffects() {
  doCountDown = false;
  if (solderSource) solderSource->Stop();
  if (smokeEffect) smokeEffect->Stop();
}

void SolderArea::SolderDone() {
  StopEffects();
  active = false;
  if (completeSound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(completeSound.get(), 1, 1);
  }
  for (auto& area : dropAreaTriggers) {
    if (area) area->Activate();
  }
  // Set before the manager is told, so anything its events trigger, such as HintFreeSolderAreas,
  // already sees this spot as finished.
  IsSolderDone = true;
  if (solderManager) solderManager->ActivateNextSolderArea();
}

void SolderArea::HintSolderArea() {
  for (auto& hint : hintActions) {
    if (hint) hint->DoAction();
  }
}

}  // namespace velbrook::hoistling
