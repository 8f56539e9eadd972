/*
 * Runs a cycle of seating, pulling and launching a character. Place starts a coroutine that brings
 * her to placePoint and then sets inPlace; from then on UpdatePos drags her body back against the
 * launch direction, and SendOff turns the distance pulled into an impulse and clears inPlace. A
 * launch also arms the reset trigger, which calls Place again when she lands in it. The body is
 * kinematic while seated and dynamic in flight.
 */
#include "game/objects/ElasticPull.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/objects/CharacterInfo.h"
#include "game/objects/ElasticResetTrigger.h"
#include "game/objects/ExtendableArm.h"
#include "game/objects/MovementAudio.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Seconds before the reset trigger may catch her again after a launch.
constexpr float kReadyAfterLaunch = 2;
constexpr float kArrived = 0.5f;
constexpr int kCelebrateLayer = 2;
}  // namespace

void ElasticPull::Describe(TypeDescriber<ElasticPull>& d) {
  d.Base<Behaviour>()
      .Field("powerTarget", &ElasticPull::powerTarget)
      .Field("forceMultiplier", &ElasticPull::forceMultiplier)
      .Field("pullMultiplier", &ElasticPull::pullMultiplier)
      .Field("angle", &ElasticPull::angle)
      .Field("minimumDistance", &ElasticPull::minimumDistance)
      .Field("lineRenderers", &ElasticPull::lineRenderers)
      .Field("resetTrigger", &ElasticPull::resetTrigger)
      .Field("grabPoint", &ElasticPull::grabPoint)
      .Field("startPoint", &ElasticPull::startPoint)
      .Field("placePoint", &ElasticPull::placePoint)
      .Field("rotaters", &ElasticPull::rotaters)
      .Field("rotationMultiplier", &ElasticPull::rotationMultiplier)
      .Field("sendOffReaction", &ElasticPull::sendOffReaction)
      .Field("sendOffSFX", &ElasticPull::sendOffSFX)
      .Field("skateSource", &ElasticPull::skateSource)
      .Field("inPlace", &ElasticPull::inPlace)
      .Method("Place", &ElasticPull::Place)
      .Method("SendOff", &ElasticPull::SendOff)
      .Method("UpdatePos", &ElasticPull::UpdatePos);
}

void ElasticPull::OnStart() {
  if (!powerTarget) return;
  targetTrans = &powerTarget->transform();
  if (startPoint) startPos = Vector2(startPoint->position());
  float radians = angle * math::kDeg2Rad;
  // An angle of 0 gives {1, 0} and 90 gives about {0, 1}. It is worked out once, so a later change
  // to angle reaches the seat rotation in Placing but not the launch.
  direction = {std::cos(radians), std::sin(radians)};
}

void ElasticPull::UpdatePos(float pullLength) {
  for (auto& r : rotaters)
    if (r) r->SetLocalEulerAngles({0, 0, rotationMultiplier * pullLength});
  // With direction {1, 0}, a pullLength of 2 and a pullMultiplier of 0.5, the body goes one unit
  // to the left of startPos. The rotaters above turn even when nobody is seated.
  if (inPlace && powerTarget)
    powerTarget->MovePosition(startPos - direction * pullLength * pullMultiplier);
}

void ElasticPull::ShowBands(bool shown) {
  for (auto& band : lineRenderers)
    if (band) band->SetEnabled(shown);
}

Animator* ElasticPull::CharacterAnimator() {
  if (!targetTrans) return nullptr;
  auto* info = targetTrans->GetComponent<CharacterInfo>();
  if (!info || !info->animationObject) return nullptr;
  return info->animationObject->GetComponent<Animator>();
}

void ElasticPull::SendOff() {
  if (!inPlace || !powerTarget) return;
  // The power comes from where the body really is, not from the last pullLength.
  float d = glm::distance(Vector2(targetTrans->position()), startPos);
  if (d < minimumDistance) {
    // Too short a pull puts her back at startPos and leaves inPlace set, so she can be pulled
    // again.
    UpdatePos(0);
    return;
  }
  // Comes before the impulse, because a kinematic body doesn't respond to forces.
  powerTarget->SetBodyType(RigidbodyType2D::Dynamic);
  // A distance of 3 with a forceMultiplier of 4 gives an impulse of 12.
  powerTarget->AddForce(forceMultiplier * d * direction, ForceMode2D::Impulse);
  inPlace = false;
  Log::Info(targetTrans->gameObject().name() + " launched by " + gameObject().name());
  ShowBands(false);
  if (resetTrigger) resetTrigger->MakeReady(kReadyAfterLaunch);
  if (extendableArm) {
    // Ends the watch left from an earlier launch, so only one waits to reset the arm.
    StopRoutine(distCheckerRoutine);
    distCheckerRoutine = StartRoutine(CheckDistance());
  }
  AudioManager* audio = AudioManager::Instance();
  if (sendOffReaction) {
    if (audio) audio->PlaySpeak(sendOffReaction.get());
    if (Animator* animator = CharacterAnimator())
      animator->Play("ElasticCelebrate", kCelebrateLayer);
  }
  if (audio && sendOffSFX) audio->PlaySpeak(sendOffSFX.get());
}

// Checks once a frame until she is within kArrived of placePoint, then puts the arm away. A
// missing transform also ends the wait.
Routine ElasticPull::CheckDistance() {
  while (targetTrans && placePoint &&
         glm::distance(Vector2(targetTrans->position()), Vector2(placePoint->position())) >
             kArrived)
    co_await wait::NextFrame();
  if (extendableArm) extendableArm->ResetArm("Tov_Anim_Vuraduzid_Skate_Loop_NoSound");
}

void ElasticPull::Place() {
  // A second call drops the placing under way and starts again from its first step.
  StopRoutine(placeRoutine);
  placeRoutine = StartRoutine(Placing());
}

Routine ElasticPull::Placing() {
  if (!targetTrans || !powerTarget || !placePoint) co_return;
  extendableArm = targetTrans->GetComponent<ExtendableArm>();
  auto* movement = targetTrans->GetComponent<MovementAudio>();
  if (movement) {
    movement->slideSoundEnabled = false;
    movement->StopSlideSound();
  }
  co_await wait::Seconds(1);
  // Tweens left on her transform would fight the move that follows.
  DOKill(*targetTrans);
  powerTarget->SetBodyType(RigidbodyType2D::Kinematic);
  powerTarget->SetSimulated(true);
  // A kinematic body still moves by its velocity, so what is left of the launch speed must be
  // cleared.
  powerTarget->SetVelocity({0, 0});
  powerTarget->SetAngularVelocity(0);
  if (extendableArm) {
    // Starts 0.1 above her position so that ground level with it is still hit; the ray of length 1
    // ends 0.9 below.
    Vector2 from = Vector2(targetTrans->position()) + Vector2(0, 0.1f);
    RaycastHit2D hit = Physics2D::Raycast(from, {0, -1}, 1, LayerMask::GetMask({"ground"}));
    if (hit) {
      targetTrans->SetPosition({hit.point.x, hit.point.y, 0});
      // Facing backwards (turned about y), so her up is the normal at this z angle.
      float z = std::atan2(hit.normal.x, hit.normal.y) * math::kRad2Deg;
      // Flat ground with normal {0, 1} gives z 0; a normal leaning equally to x and y gives 45.
      targetTrans->SetRotation(math::EulerToQuaternion({0, 180, z}));
    }
    // Passing false keeps the arm out after the move, to be put away by CheckDistance after the
    // launch. A result of 0 means the arm could not run, and she goes straight to placePoint
    // below.
    float seconds = extendableArm->ExtendArmMove(placePoint, grabPoint, false);
    co_await wait::Seconds(seconds);
  } else {
    co_await SkateToPlace();
  }
  // Clears the mirroring SkateToPlace may have set.
  targetTrans->SetLocalScale({1, 1, 1});
  if (Animator* animator = CharacterAnimator())
    animator->CrossFade("Tov_Anim_Vuraduzid_Elastic_Pull_Idle", 0.3f);
  powerTarget->MovePosition(Vector2(placePoint->position()));
  targetTrans->SetRotation(math::EulerToQuaternion({0, 180, -angle}));
  ShowBands(true);
  if (movement) movement->SetActive();
  // Set only once she is seated, since UpdatePos and SendOff act on the body as soon as it is
  // true.
  inPlace = true;
  Log::Info(targetTrans->gameObject().name() + " in place in " + gameObject().name());
}

Routine ElasticPull::SkateToPlace() {
  if (Animator* animator = CharacterAnimator()) animator->Play("Tov_Anim_Vuraduzid_Skate_Stride");
  // Mirrors her when the place lies more than 0.1 to her left.
  if (targetTrans->position().x > placePoint->position().x + 0.1f)
    targetTrans->SetLocalScale({-1, 1, 1});
  DORotate(*targetTrans, {0, 180, -angle}, 0.25f).SetEase(Ease::InOutQuad);
  co_await wait::Seconds(0.25f);
  // Half a second per unit, so 4 units take 2 seconds.
  float seconds =
      0.5f * glm::distance(Vector2(targetTrans->position()), Vector2(placePoint->position()));
  DOMove(*targetTrans, placePoint->position(), seconds).SetEase(Ease::OutSine);
  co_await wait::Seconds(seconds);
}

}  // namespace velbrook::hoistling
