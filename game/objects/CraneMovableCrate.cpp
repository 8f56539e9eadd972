/*
 * Carries a crate through lift, throw and rest by swapping the mass, drag and gravity of its body,
 * and gives it knock, slide and throw sounds. SetupWeights first reads the body's own values as
 * the base set; OnGrabbed joins the hinge to the hook and puts on the lifted set, OnReleased puts
 * on the throw set, and OnUpdate restores the base once a contact has set onGround. The contact
 * callbacks also run the sounds: a knock holds back the slide, whose volume is faded in and out by
 * a tween.
 */
#include "game/objects/CraneMovableCrate.h"

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/crane/BodyWeights.h"
#include "game/crane/CraneRopeTool.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Crates lifted and carried sit at this depth.
constexpr float kCarriedDepth = -0.1f;
// Faster than this after the release, the crate whooshes.
constexpr float kThrowSoundSpeed = 1;
// Contacts closer together than this make one knock.
constexpr float kCollisionSoundGap = 0.15f;
constexpr float kCollisionPitch = 1.25f;
// The slide starts this long before the knock has died away.
constexpr float kSlideOverlap = 0.05f;
constexpr float kSlideFadeSeconds = 0.1f;
constexpr float kEyeSinkY = -0.75f;
constexpr float kEyeSinkSeconds = 0.5f;
constexpr float kLockedBallMass = 0.5f;
}  // namespace

void CraneMovableCrate::Describe(TypeDescriber<CraneMovableCrate>& d) {
  d.Base<CraneMovableObject>()
      .Field("joint", &CraneMovableCrate::joint)
      .Field("activeSprite", &CraneMovableCrate::activeSprite)
      .Field("liftingEyeSprite", &CraneMovableCrate::liftingEyeSprite)
      .Field("collisionSound", &CraneMovableCrate::collisionSound)
      .Field("sfx_Crane_ThrowContainer", &CraneMovableCrate::sfx_Crane_ThrowContainer)
      .Field("sfx_Crane_PlaceContainer", &CraneMovableCrate::sfx_Crane_PlaceContainer)
      .Field("slideSoundEnabled", &CraneMovableCrate::slideSoundEnabled)
      .Field("slideSource", &CraneMovableCrate::slideSource)
      .Field("slideMinVel", &CraneMovableCrate::slideMinVel)
      .Field("wantedPosition", &CraneMovableCrate::wantedPosition)
      .Field("oldTouchPos", &CraneMovableCrate::oldTouchPos)
      .Field("maxRegulate", &CraneMovableCrate::maxRegulate)
      .Field("minRegulate", &CraneMovableCrate::minRegulate)
      .Field("mass", &CraneMovableCrate::mass)
      .Field("linearDrag", &CraneMovableCrate::linearDrag)
      .Field("angularDrag", &CraneMovableCrate::angularDrag)
      .Field("gravityScale", &CraneMovableCrate::gravityScale)
      .Field("liftedMass", &CraneMovableCrate::liftedMass)
      .Field("liftedLinearDrag", &CraneMovableCrate::liftedLinearDrag)
      .Field("liftedAngularDrag", &CraneMovableCrate::liftedAngularDrag)
      .Field("liftedGravityScale", &CraneMovableCrate::liftedGravityScale)
      .Field("throwMass", &CraneMovableCrate::throwMass)
      .Field("throwLinearDrag", &CraneMovableCrate::throwLinearDrag)
      .Field("throwAngularDrag", &CraneMovableCrate::throwAngularDrag)
      .Field("throwGravityScale", &CraneMovableCrate::throwGravityScale)
      .Field("isDoor", &CraneMovableCrate::isDoor)
      .Field("boxType", &CraneMovableCrate::boxType)
      .Field("adjustWeights", &CraneMovableCrate::adjustWeights)
      .Method("MakeUnInteractable", &CraneMovableCrate::MakeUnInteractable)
      .Method("SetPlayWreckingballPhysics", &CraneMovableCrate::SetPlayWreckingballPhysics)
      .Method("SetLockedWreckingballPhysics", &CraneMovableCrate::SetLockedWreckingballPhysics);
}

void CraneMovableCrate::SetTool(CraneRopeTool& craneTool) {
  craneToolet = &craneTool;
}

void CraneMovableCrate::PlaySound(const std::shared_ptr<SFXSoundList>& list, float volume,
                                  float pitch) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(list.get(), volume, pitch);
}

// Weights.

void CraneMovableCrate::OnStart() {
  // A second run would read the weights then in force as the base set, so the flag lets the body
  // be read only once here.
  if (!weightsInitialized) SetupWeights();
}

void CraneMovableCrate::SetupWeights() {
  if (Rigidbody2D* body = RigB()) {
    mass = body->mass();
    linearDrag = body->drag();
    angularDrag = body->angularDrag();
    gravityScale = body->gravityScale();
  }
  // The type overrides the throw and lift values the fields held, so for Wood a throwMass of 4
  // becomes 2. NonAdjustable changes nothing, not even adjustWeights, which keeps its field value.
  switch (boxType) {
    case BoxType::Container:
      adjustWeights = true;
      break;
    case BoxType::Wood:
      adjustWeights = true;
      throwMass = 2;
      throwGravityScale = 1.3f;
      break;
    case BoxType::Stone:
    case BoxType::WreckingBall:
      adjustWeights = true;
      liftedMass = 6;
      throwMass = 5.5f;
      throwGravityScale = 2;
      break;
    case BoxType::RainGutter:
      adjustWeights = true;
      throwMass = 0.1f;
      throwGravityScale = 1.3f;
      break;
    case BoxType::NonAdjustable:
      break;
  }
  // This comes after the base values are read; done earlier, the lifted mass of 6 would be taken
  // for the ball's base mass.
  if (boxType == BoxType::WreckingBall) AdjustLiftWeight();
  if (slideSource) {
    // The source's own volume is the ceiling for the slide and must be read before a fade changes
    // it. The squared speed, 0.25 for a slideMinVel of 0.5, saves a square root on each contact
    // step.
    slideMinVelSquared = slideMinVel * slideMinVel;
    slideMaxVolume = slideSource->volume;
  }
  weightsInitialized = true;
}

void CraneMovableCrate::ApplyWeights(float m, float drag, float angular, float gravity) {
  if (Rigidbody2D* body = RigB()) BodyWeights{m, drag, angular, gravity}.ApplyTo(*body);
}

void CraneMovableCrate::AdjustLiftWeight() {
  if (adjustWeights)
    ApplyWeights(liftedMass, liftedLinearDrag, liftedAngularDrag, liftedGravityScale);
}

void CraneMovableCrate::OnUpdate() {
  Rigidbody2D* body = RigB();
  // Mass alone tells whether the base set is back, so once it matches the frame ends here. A crate
  // on the hook is passed over even when it touches something.
  if (grapped || !onGround || !body || body->mass() == mass) return;
  ApplyWeights(mass, linearDrag, angularDrag, gravityScale);
}

// Grab and release.

void CraneMovableCrate::JoinTool(CraneRopeTool& craneTool) {
  if (!joint) return;
  joint->SetEnabled(true);
  joint->SetConnectedBody(craneTool.connectorBody.get());
}

void CraneMovableCrate::OnGrabbed(CraneRopeTool& craneTool) {
  CraneMovableObject::OnGrabbed(craneTool);
  grapped = true;
  firstGrap = false;
  if (joint) {
    // The anchor moves to the point its own distance above the centre in world terms, so the
    // crate hangs upright whichever way it lay.
    float length = glm::length(joint->anchor());
    // Right.y and up.y are world up written in the crate's own axes. A crate turned 90 degrees has
    // right (0, 1) and up (-1, 0), so an anchor of length 1 becomes (1, 0), which points straight
    // up in the world.
    joint->SetAnchor({length * Trans().right().y, length * Trans().up().y});
  }
  JoinTool(craneTool);
  // OrientGraphics reads the connected body from the joint, so it has to follow JoinTool.
  OrientGraphics();
  if (boxType != BoxType::WreckingBall) AdjustLiftWeight();
}

void CraneMovableCrate::OrientGraphics() {
  Rigidbody2D* connected = joint ? joint->connectedBody() : nullptr;
  if (!connected) return;
  Vector3 at = connected->transform().position();
  Trans().SetPosition({at.x, at.y, kCarriedDepth});
  Trans().SetRotation(connected->transform().rotation());
}

void CraneMovableCrate::OnReleased(CraneRopeTool& craneTool) {
  CraneMovableObject::OnReleased(craneTool);
  if (joint) joint->SetEnabled(false);
  grapped = false;
  ReleaseWeights();
}

void CraneMovableCrate::ReleaseWeights() {
  if (adjustWeights) ApplyWeights(throwMass, throwLinearDrag, throwAngularDrag, throwGravityScale);
  Rigidbody2D* body = RigB();
  if (body && glm::length(body->velocity()) > kThrowSoundSpeed) PlaySound(sfx_Crane_ThrowContainer);
  // With onGround cleared, OnUpdate leaves the throw weights on until a new contact begins.
  onGround = false;
}

// Locking in place.

void CraneMovableCrate::LockInPlace(Vector3 position, float zRotOffset) {
  MakeUnInteractable();
  CraneMovableObject::LockInPlace(position, zRotOffset);
}

void CraneMovableCrate::MakeUnInteractable() {
  SetIsAvailable(false);
  if (activeSprite) activeSprite->color = Color::Black();
  if (liftingEyeSprite)
    DOLocalMoveY(liftingEyeSprite->transform(), kEyeSinkY, kEyeSinkSeconds)
        .SetEase(Ease::InOutExpo);
  PlaySound(sfx_Crane_PlaceContainer);
}

// Wrecking ball.

void CraneMovableCrate::SetWreckingBallMass(float m) {
  // Changes only the mass, leaving drag and gravity as they are, and brings the ball to rest so
  // that the speed it had under the old mass does not carry over. Other box types and a missing
  // body are ignored.
  if (boxType != BoxType::WreckingBall) return;
  Rigidbody2D* body = RigB();
  if (!body) return;
  body->SetMass(m);
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
}

void CraneMovableCrate::SetPlayWreckingballPhysics() {
  SetWreckingBallMass(liftedMass);
}

void CraneMovableCrate::SetLockedWreckingballPhysics() {
  SetWreckingBallMass(kLockedBallMass);
}

// Landing and sliding.

void CraneMovableCrate::OnContactEnter(const Contact2D&) {
  // Set before the sound check, so a contact too soon for a knock still counts as ground. Any
  // contact will do; what was touched is not tested.
  onGround = true;
  float now = Time::time();
  // A dropped knock does not move lastCollisionTime, so a rattle of quick contacts still knocks
  // about every 0.15 s instead of falling silent.
  if (now - lastCollisionTime <= kCollisionSoundGap) return;
  if (AudioManager* audio = AudioManager::Instance())
    collisionSoundDuration = audio->PlaySFX(collisionSound.get(), 1, kCollisionPitch);
  lastCollisionTime = now;
  StopSlideSound();
}

void CraneMovableCrate::OnContactStay(const Contact2D&) {
  if (!slideSource) return;
  // A knock at 10 s that lasts 0.4 s keeps the slide off until just after 10.35 s.
  if (Time::time() <= lastCollisionTime + collisionSoundDuration - kSlideOverlap) return;
  Rigidbody2D* body = RigB();
  bool sliding = slideSoundEnabled && body && body->simulated() &&
                 glm::dot(body->velocity(), body->velocity()) > slideMinVelSquared;
  if (sliding) {
    StartSlideSound();
  } else {
    StopSlideSound();
  }
}

void CraneMovableCrate::OnContactExit(const Contact2D&) {
  StopSlideSound();
}

void CraneMovableCrate::StartSlideSound() {
  // Runs on every sliding step, with slideSource already checked by OnContactStay. Only a source
  // at rest is silenced and started; one still fading out plays on and rises from its present
  // volume.
  if (!slideSource->isPlaying()) {
    slideSource->volume = 0;
    slideSource->Play();
  }
  if (playFadeStarted) return;
  playFadeStarted = true;
  // Also ends a fade-out still under way, so it does not stop the new slide.
  slideFade_.Kill();
  // Without this, StopSlideSound would take the new slide for one already stopping and return.
  slideStopping_ = false;
  slideFade_ = FadeSlideVolume(slideMaxVolume);
}

void CraneMovableCrate::StopSlideSound() {
  // Every step at rest asks again; a fade-out begun anew each time would never end.
  if (!slideSource || !slideSource->isPlaying() || slideStopping_) return;
  // FadeSlideVolume tags its tweens with the source, which is how this finds a fade-in still
  // running.
  Tweens::Kill(slideSource.get());
  playFadeStarted = false;
  slideStopping_ = true;
  Ref<AudioSource> source = slideSource;
  // The source stops only when the fade reaches 0, after 0.1 s. The copied reference lets the
  // callback check that the source still exists.
  slideFade_ = FadeSlideVolume(0).OnComplete([this, source] {
    slideStopping_ = false;
    if (source) source->Stop();
  });
}

Tween CraneMovableCrate::FadeSlideVolume(float target) {
  Ref<AudioSource> source = slideSource;
  return Tweens::To([source] { return source ? source->volume : 0.0f; },
                    [source](float v) {
                      if (source) source->volume = v;
                    },
                    target, kSlideFadeSeconds)
      .SetTarget(source.get());
}

}  // namespace velbrook::hoistling
