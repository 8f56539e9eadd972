/*
 * Frees a captive once by placing it, popping it up from zero size and announcing the release
 * after a delay. Release sets isReleased at once, so a second call does nothing, while a call made
 * without a captive leaves it unset and can be repeated. The announcement comes from a routine
 * with its own wait, which runs beside the scale tween.
 */
#include "game/objects/ReleaseFromCaptivity.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kPopSeconds = 0.3f;
}

void ReleaseFromCaptivity::Describe(TypeDescriber<ReleaseFromCaptivity>& d) {
  d.Base<Behaviour>()
      .Field("captive", &ReleaseFromCaptivity::captive)
      .Field("captiveAnimator", &ReleaseFromCaptivity::captiveAnimator)
      .Field("releaseAnimState", &ReleaseFromCaptivity::releaseAnimState)
      .Field("releaseDelay", &ReleaseFromCaptivity::releaseDelay)
      .Field("placePoint", &ReleaseFromCaptivity::placePoint)
      .Field("releaseReaction_SFX", &ReleaseFromCaptivity::releaseReaction_SFX)
      .Field("OnReleased", &ReleaseFromCaptivity::OnReleased)
      .Method("Release", &ReleaseFromCaptivity::Release);
}

void ReleaseFromCaptivity::Release() {
  if (isReleased || !captive) return;
  isReleased = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(releaseReaction_SFX.get());
  // Ends tweens still running on the captive, which could otherwise work against the placing and
  // scaling below.
  DOKill(*captive);
  PlaceCaptive();
  // The full scale is read before it is zeroed, because it is the end value of the pop. Zeroing it
  // before the object is activated keeps the captive from showing at full size first.
  Vector3 scale = captive->localScale();
  captive->SetLocalScale({0, 0, 0});
  captive->gameObject().SetActive(true);
  DOScale(*captive, scale, kPopSeconds).SetEase(Ease::OutBack);
  if (captiveAnimator && !releaseAnimState.empty()) captiveAnimator->Play(releaseAnimState);
  // The default delay of -1 becomes the pop's 0.3 s, while a delay of 0 is used as it is.
  StartRoutine(AnnounceRelease(releaseDelay < 0 ? kPopSeconds : releaseDelay));
}

// The cage may stand turned; the captive is turned back upright about the cage's centre.
void ReleaseFromCaptivity::PlaceCaptive() {
  if (placePoint) captive->SetPositionAndRotation(placePoint->position(), placePoint->rotation());
  // A cage at 30 degrees gives a turn of -30, so a captive standing at 30 degrees ends at 0, and
  // its position swings by the same angle.
  float turn = -math::WrapAngle360(transform().eulerAngles().z);
  Vector3 pivot = transform().position();
  Quaternion q = glm::angleAxis(turn * math::kDeg2Rad, Vector3(0, 0, 1));
  captive->SetPositionAndRotation(pivot + q * (captive->position() - pivot),
                                  q * captive->rotation());
}

Routine ReleaseFromCaptivity::AnnounceRelease(float seconds) {
  co_await wait::Seconds(seconds);
  OnReleased.Invoke();
}

}  // namespace velbrook::hoistling
