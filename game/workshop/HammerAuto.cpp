/*
 * Runs a hammer that strikes in a loop: StartHammering plays the animation, CheckForHit drives the
 * nails under the head, and StopHammering fades back to idle. A static flag shared by all hammers
 * of this type records that one is striking, while hammering_ records it for this hammer alone.
 * Once HideHammer has set done, starting and stopping have no effect.
 */
#include "game/workshop/HammerAuto.h"

#include <vector>

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/core/StaticState.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/HammerManager.h"
#include "game/workshop/HammerNail.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
const bool kStaticsRegistered =
    StaticState::Register([] { HammerAuto::isAlreadyHammering = false; });
}  // namespace

bool HammerAuto::isAlreadyHammering = false;

void HammerAuto::Describe(TypeDescriber<HammerAuto>& d) {
  (void)kStaticsRegistered;
  d.Base<Behaviour>()
      .Field("hammerManager", &HammerAuto::hammerManager)
      .Field("draggable", &HammerAuto::draggable)
      .Field("hammerAnim", &HammerAuto::hammerAnim)
      .Field("hitCollider", &HammerAuto::hitCollider)
      .Field("hitEffect", &HammerAuto::hitEffect)
      .Field("hammerPivot", &HammerAuto::hammerPivot)
      .Field("checkMask", &HammerAuto::checkMask)
      .Field("hitSFX", &HammerAuto::hitSFX)
      .Field("missSFX", &HammerAuto::missSFX)
      .Method("StartHammering", &HammerAuto::StartHammering)
      .Method("StopHammering", &HammerAuto::StopHammering)
      .Method("CheckForHit", &HammerAuto::CheckForHit)
      .Method("PlayHitEffect", &HammerAuto::PlayHitEffect)
      .Method("HideHammer", &HammerAuto::HideHammer);
}

// A hammer destroyed while striking clears the shared flag; an idle one leaves it alone, as
// another hammer may be striking.
void HammerAuto::OnDestroy() {
  if (hammering_) isAlreadyHammering = false;
}

void HammerAuto::StartHammering() {
  if (done) return;
  // The loop is started only when the flag is clear, so a repeated start without a stop between
  // does not restart the animation in mid-swing.
  if (!isAlreadyHammering && hammerAnim) hammerAnim->Play("HammerNail_Loop");
  isAlreadyHammering = true;
  hammering_ = true;
}

void HammerAuto::StopHammering() {
  if (done) return;
  if (hammerAnim) hammerAnim->CrossFade("HammerNail_Idle", 0.3f);
  isAlreadyHammering = false;
  hammering_ = false;
}

void HammerAuto::Play(const std::shared_ptr<SFXSoundList>& list) const {
  if (!list) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(list.get(), 1, 1);
}

void HammerAuto::CheckForHit() {
  if (!hitCollider) return;
  ContactFilter2D filter{true, true, checkMask};
  std::vector<Collider2D*> hits;
  Physics2D::OverlapCollider(*hitCollider, filter, hits);
  // Touching nothing at all gives neither sound nor effect; the miss sound needs at least one
  // collider that is not tagged "Boat".
  if (hits.empty()) return;
  bool nailHit = false;
  for (Collider2D* c : hits) {
    if (!c->gameObject().CompareTag("Boat")) continue;
    // One tagged collider makes the whole blow a hit, even without a HammerNail on it. With two
    // nails and one untagged collider under the head, both nails go a step deeper and hitSFX plays
    // once.
    nailHit = true;
    if (auto* nail = c->gameObject().GetComponent<HammerNail>()) nail->HammerInAuto();
  }
  Play(nailHit ? hitSFX : missSFX);
  PlayHitEffect();
}

void HammerAuto::PlayHitEffect() {
  if (!hitEffect) return;
  // Stopping first lets a quick second blow restart the effect instead of leaving the old one
  // running.
  hitEffect->Stop(true);
  hitEffect->Play();
}

void HammerAuto::HideHammer() {
  // This must come before done is set: StopHammering returns at once when done is true, and the
  // loop and the shared flag would stay on.
  StopHammering();
  done = true;
  if (!draggable) return;
  draggable->SetInactive();
  // Ends tweens still running on the body's transform, so none goes on moving the hammer after it
  // was set inactive.
  if (draggable->rbody) DOKill(draggable->rbody->transform());
}

}  // namespace velbrook::hoistling
