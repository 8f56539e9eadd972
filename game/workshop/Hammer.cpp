/*
 * Lets the player carry a hammer to a nail and strike it in. While it can be dragged, trigger
 * events collect nails and OnUpdate marks the nearest as choosable. MoveToCurrentNail locks the
 * hammer and tells the nail it was chosen; MoveToNail then brings the hammer over it, and
 * SetActive opens it for blows. HammerInNail plays one clip per blow, Done closes the round and
 * reports to the manager, and ReadyToMove gives the hammer back for dragging.
 */
#include "game/workshop/Hammer.h"

#include <algorithm>
#include <string>

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Random.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/HammerManager.h"
#include "game/workshop/HammerNail.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr int kHammerCamPriority = 15;
constexpr int kBlows = 3;
const char* const kBlowClips[kBlows] = {"HammerNail_01", "HammerNail_02", "HammerNail_03"};
}  // namespace

void Hammer::Describe(TypeDescriber<Hammer>& d) {
  d.Base<Behaviour>()
      .Field("hammerManager", &Hammer::hammerManager)
      .Field("draggable", &Hammer::draggable)
      .Field("hammerAnim", &Hammer::hammerAnim)
      .Field("clickCollider", &Hammer::clickCollider)
      .Field("hitEffect", &Hammer::hitEffect)
      .Field("hammerCams", &Hammer::hammerCams)
      .Field("hammerPivot", &Hammer::hammerPivot)
      .Field("distanceTrans", &Hammer::distanceTrans)
      .Field("hammerStartRot", &Hammer::hammerStartRot)
      .Field("hammerReadyRotation", &Hammer::hammerReadyRotation)
      .Field("doneSFX", &Hammer::doneSFX)
      .Method("HammerInNail", &Hammer::HammerInNail)
      .Method("Done", &Hammer::Done)
      .Method("MoveToCurrentNail", &Hammer::MoveToCurrentNail)
      .Method("SetActive", &Hammer::SetActive)
      .Method("ReadyToMove", &Hammer::ReadyToMove)
      .Method("PlayHitEffect", &Hammer::PlayHitEffect)
      .Method("HideHammer", &Hammer::HideHammer);
}

bool Hammer::Holds(const HammerNail* nail) const {
  return nail && std::any_of(nails.begin(), nails.end(),
                             [&](const Ref<HammerNail>& n) { return n.get() == nail; });
}

void Hammer::OnTriggerEnter(Collider2D& other) {
  if (!other.gameObject().CompareTag("Boat")) return;
  HammerNail* nail = other.gameObject().GetComponent<HammerNail>();
  // The list holds each nail once, so a repeated enter adds nothing.
  if (nail && !Holds(nail)) nails.emplace_back(nail);
}

void Hammer::OnTriggerExit(Collider2D& other) {
  HammerNail* nail = other.gameObject().GetComponent<HammerNail>();
  // No tag test is needed here, since only nails that passed it on entry are in the list.
  if (!nail || !Holds(nail)) return;
  std::erase_if(nails, [&](const Ref<HammerNail>& n) { return !n || n.get() == nail; });
  nail->SetUnchoosable();
  // Clearing the current nail lets OnUpdate mark it afresh if it comes back into reach.
  if (currentNail.get() == nail) currentNail = nullptr;
}

HammerNail* Hammer::Nearest() const {
  Vector3 from = distanceTrans ? distanceTrans->position() : transform().position();
  HammerNail* best = nullptr;
  float bestDistance = 0;
  for (const auto& nail : nails) {
    if (!nail) continue;
    Vector3 d = nail->transform().position() - from;
    float distance = glm::dot(d, d);
    // Until a first nail is found the distance is not compared, so the starting value of 0 shuts
    // none out. Equal distances keep the earlier nail.
    if (best && distance >= bestDistance) continue;
    best = nail.get();
    bestDistance = distance;
  }
  return best;
}

// Switched off, the hammer hears no nail leave; those it left behind meanwhile go now.
void Hammer::ForgetNailsLeftBehind() {
  std::erase_if(nails, [&](const Ref<HammerNail>& nail) {
    if (!nail) return true;
    auto* collider = nail->gameObject().GetComponent<Collider2D>();
    return !clickCollider || !collider || !clickCollider->IsTouching(*collider);
  });
}

void Hammer::OnUpdate() {
  // Must come before the search, or a nail no longer touched could be chosen as nearest.
  ForgetNailsLeftBehind();
  HammerNail* nearest = Nearest();
  if (!nearest || nearest == currentNail.get()) return;
  // The old nail is unmarked before the new one is marked, so at most one of the two shows as
  // choosable.
  if (currentNail) currentNail->SetUnchoosable();
  currentNail = nearest;
  nearest->SetChoosable();
}

void Hammer::MoveToCurrentNail() {
  // The current nail can outlive its place in the list, as after Done, so it must still be held to
  // be chosen.
  if (!currentNail || !Holds(currentNail.get())) return;
  // Updates stop here, so the choice cannot jump to another nail while the hammer is at work.
  // ReadyToMove undoes this and the two steps below.
  SetEnabled(false);
  if (clickCollider) clickCollider->SetEnabled(false);
  if (draggable) draggable->SetInactive();
  currentNail->Choosen();
}

Transform* Hammer::BodyTransform() const {
  if (draggable && draggable->rbody) return &draggable->rbody->transform();
  return nullptr;
}

void Hammer::SetCamPriorities(int priority) {
  for (auto& cam : hammerCams) {
    if (cam) cam->Priority = priority;
  }
}

void Hammer::StopAnimation(bool enabled) {
  if (!hammerAnim) return;
  hammerAnim->Stop();
  hammerAnim->SetEnabled(enabled);
}

void Hammer::MoveToNail(HammerNail* nail) {
  if (!hammerCams.empty()) {
    auto& cam = hammerCams[Random::Range(0, static_cast<int>(hammerCams.size()))];
    if (cam) cam->Priority = kHammerCamPriority;
  }
  currentNail = nail;
  if (Transform* body = BodyTransform(); body && nail) {
    Vector3 at = nail->transform().position();
    // Blows are allowed only on arrival. The pivot turn below waits 0.15 and takes 0.3, ending at
    // 0.45, just before this move ends at 0.5 and SetActive switches the animation on.
    DOMove(*body, {at.x, at.y, -0.01f}, 0.5f).SetEase(Ease::OutSine).OnComplete([this] {
      SetActive();
    });
  } else {
    SetActive();
  }
  StopAnimation(false);
  if (hammerPivot) {
    DOLocalRotate(*hammerPivot, {0, 0, hammerReadyRotation}, 0.3f)
        .SetEase(Ease::OutSine)
        .SetDelay(0.15f);
  }
}

void Hammer::SetActive() {
  // Each nail starts from the first blow clip.
  step = 0;
  StopAnimation(true);
  active = true;
  if (clickCollider) clickCollider->SetEnabled(true);
}

void Hammer::HammerInNail() {
  // A click during a running clip is dropped, so blows cannot overlap or skip ahead of the
  // animation.
  if (!active || (hammerAnim && hammerAnim->isPlaying())) return;
  // The ready turn must not go on pulling at the pivot while the blow clip plays.
  if (hammerPivot) DOKill(*hammerPivot);
  // Steps 0 to 2 pick the three clips; from step 3 on no clip is started, but the nail is still
  // struck.
  if (step < kBlows && hammerAnim) hammerAnim->Play(kBlowClips[step]);
  if (currentNail) currentNail->HammerIn();
  ++step;
}

void Hammer::Done() {
  SetCamPriorities(0);
  if (doneSFX) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(doneSFX.get(), 1, 1);
  }
  active = false;
  if (HammerNail* nail = currentNail.get()) {
    // Once removed, the finished nail is no longer a candidate for Nearest, even though the hammer
    // still lies over it.
    std::erase_if(nails, [&](const Ref<HammerNail>& n) { return !n || n.get() == nail; });
    nail->SetUnchoosable();
  }
  if (clickCollider) clickCollider->SetEnabled(false);
  if (hammerManager) hammerManager->HammeredIn();
}

void Hammer::ReadyToMove() {
  if (draggable) draggable->SetActive();
  SetEnabled(true);
  if (clickCollider) clickCollider->SetEnabled(true);
  // The animation is switched off before the pivot is turned back, so that the two do not both set
  // its rotation.
  StopAnimation(false);
  if (hammerPivot) {
    DOLocalRotate(*hammerPivot, {0, 0, hammerStartRot}, 0.15f).SetEase(Ease::OutSine);
  }
}

void Hammer::PlayHitEffect() {
  if (!hitEffect) return;
  // Stopped first so that quick blows each restart the effect from the beginning.
  hitEffect->Stop(true);
  hitEffect->Play();
}

void Hammer::HideHammer() {
  for (auto& cam : hammerCams) {
    if (!cam) continue;
    cam->Priority = 0;
    // Taken out of its parent, the camera no longer moves with the hammer.
    cam->transform().SetParent(nullptr);
    cam->gameObject().SetActive(false);
  }
  // Ends a move still under way, since its completion would call SetActive and open the hidden
  // hammer for blows.
  if (Transform* body = BodyTransform()) DOKill(*body);
}

}  // namespace velbrook::hoistling
