/*
 * Runs the mouse as a state machine whose changes go through GoToMouseState, which stores the
 * state and then lets EnterState start its animation, idles or routines. A grab leads to OnHook
 * and a release to InAir; from there OnFixedStep watches water, speed and the distance to the
 * ground and moves on to Drowning, Standing or Landing, and LandRoutine finishes the landing.
 * Contacts and triggers keep IsGrounded and IsInWater up to date for those checks and swap the
 * weights back to the base set. Drowning adds two sound loops and a delayed righting turn, begun
 * by StartDrowning.
 */
#include "game/objects/CraneMovableMouse.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"
#include "game/crane/BodyWeights.h"
#include "game/crane/CraneRopeTool.h"
#include "game/objects/IdleAnimationController.h"
#include "game/objects/PhysicsTracker.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Faster than this after the release, the mouse whooshes.
constexpr float kThrowSoundSpeed = 1.5f;
// Slower than this on the ground, a flying mouse has come down.
constexpr float kRestingSpeed = 0.1f;
constexpr float kGroundRayLength = 10;
constexpr float kLandingTurnSeconds = 0.1f;
constexpr float kRightingDelay = 0.3f;
// Within this of upright, the righting turn in water stops.
constexpr float kRightingDoneAngle = 10;
constexpr float kFirstDrowningLineDelay = 0.5f;
constexpr float kMaxSplashPause = 0.2f;
constexpr float kTalkCrossFadeSeconds = 0.1f;
// Angles read back from a rotation carry rounding noise (359.99999 for 0); that is not a tilt.
constexpr float kTiltTolerance = 0.01f;

bool IsTilted(float zAngle) {
  return std::fabs(math::DeltaAngle(zAngle, 0)) > kTiltTolerance;
}
}  // namespace

void CraneMovableMouse::Describe(TypeDescriber<CraneMovableMouse>& d) {
  d.Base<CraneMovableObject>()
      .Field("IsGrounded", &CraneMovableMouse::IsGrounded)
      .Field("IsInWater", &CraneMovableMouse::IsInWater)
      .Field("groundLayer", &CraneMovableMouse::groundLayer)
      .Field("waterLayer", &CraneMovableMouse::waterLayer)
      .Field("LastAnimationToPlay", &CraneMovableMouse::LastAnimationToPlay)
      .Field("currentMouseState", &CraneMovableMouse::currentMouseState)
      .Field("joint", &CraneMovableMouse::joint)
      .Field("mouseTalkLayerIndex", &CraneMovableMouse::mouseTalkLayerIndex)
      .Field("mouseAnimator", &CraneMovableMouse::mouseAnimator)
      .Field("idleAnimationController", &CraneMovableMouse::idleAnimationController)
      .Field("drowningLoopSpeaks", &CraneMovableMouse::drowningLoopSpeaks)
      .Field("minLoopWait", &CraneMovableMouse::minLoopWait)
      .Field("maxLoopWait", &CraneMovableMouse::maxLoopWait)
      .Field("drowningSoundSFX", &CraneMovableMouse::drowningSoundSFX)
      .Field("drowningSpeakSource", &CraneMovableMouse::drowningSpeakSource)
      .Field("drowningSFXSource", &CraneMovableMouse::drowningSFXSource)
      .Field("drowningSplash", &CraneMovableMouse::drowningSplash)
      .Field("waterParticles", &CraneMovableMouse::waterParticles)
      .Field("sfx_Crane_ThrowMouse", &CraneMovableMouse::sfx_Crane_ThrowMouse)
      .Field("isDrowning", &CraneMovableMouse::isDrowning)
      .Field("rotateTowardsZero", &CraneMovableMouse::rotateTowardsZero)
      .Field("rotationAngle", &CraneMovableMouse::rotationAngle)
      .Field("mass", &CraneMovableMouse::mass)
      .Field("linearDrag", &CraneMovableMouse::linearDrag)
      .Field("angularDrag", &CraneMovableMouse::angularDrag)
      .Field("gravityScale", &CraneMovableMouse::gravityScale)
      .Field("liftedMass", &CraneMovableMouse::liftedMass)
      .Field("liftedLinearDrag", &CraneMovableMouse::liftedLinearDrag)
      .Field("liftedAngularDrag", &CraneMovableMouse::liftedAngularDrag)
      .Field("liftedGravityScale", &CraneMovableMouse::liftedGravityScale)
      .Field("throwMass", &CraneMovableMouse::throwMass)
      .Field("throwLinearDrag", &CraneMovableMouse::throwLinearDrag)
      .Field("throwAngularDrag", &CraneMovableMouse::throwAngularDrag)
      .Field("throwGravityScale", &CraneMovableMouse::throwGravityScale)
      .Field("checkForWallHitting", &CraneMovableMouse::checkForWallHitting)
      .Field("rot", &CraneMovableMouse::rot)
      .Field("minDistanceForLanding", &CraneMovableMouse::minDistanceForLanding)
      .Field("maxDistanceForLanding", &CraneMovableMouse::maxDistanceForLanding)
      .Field("blockRotation", &CraneMovableMouse::blockRotation)
      .Method("GoToMouseState", &CraneMovableMouse::GoToMouseState)
      .Method("setPhysicalAttributes", &CraneMovableMouse::setPhysicalAttributes)
      .Method("ClearPhysicsConstraints", &CraneMovableMouse::ClearPhysicsConstraints);
}

// Availability.

bool CraneMovableMouse::IsAvailable() {
  // In the air, on the hook or while landing the mouse cannot be picked up, unless it is in water,
  // where its state does not matter.
  return CraneMovableObject::IsAvailable() &&
         (currentMouseState == MouseState::Standing || IsInWater);
}

// First frame.

void CraneMovableMouse::OnStart() {
  Rigidbody2D* body = RigB();
  if (body) {
    if (PhysicsTracker* tracker = PhysTracker()) {
      // The tracker's local position serves as the body's centre of mass, and RightingStep later
      // turns the mouse about the same tracker.
      Vector3 centre = tracker->transform().localPosition();
      body->SetCenterOfMass({centre.x, centre.y});
    }
    // Read here as the base set that "reset" returns to, so no lifted or throw set may be applied
    // earlier.
    mass = body->mass();
    linearDrag = body->drag();
    angularDrag = body->angularDrag();
    gravityScale = body->gravityScale();
  }
  Vector3 euler = Trans().localEulerAngles();
  // Only the roll is dropped. A mouse turned 180 about y keeps facing that way when SetUpright or
  // the landing turn applies rot.
  rot = {euler.x, euler.y, 0};
  GoToMouseState(currentMouseState);
}

// States.

void CraneMovableMouse::PlayAnimation(const char* state, int layer) {
  if (mouseAnimator) mouseAnimator->Play(state, layer);
}

bool CraneMovableMouse::IdlesActive() const {
  return idleAnimationController && idleAnimationController->active;
}

void CraneMovableMouse::StartIdles() {
  if (idleAnimationController) idleAnimationController->StartIdles();
}

void CraneMovableMouse::StopIdles() {
  if (idleAnimationController) idleAnimationController->StopIdles();
}

void CraneMovableMouse::GoToMouseState(MouseState newState) {
  // Checked against the old state, so it must run before currentMouseState is overwritten.
  if (currentMouseState == MouseState::InAir) PlayAnimation("Blank", mouseTalkLayerIndex);
  if (newState != MouseState::Standing && IdlesActive()) StopIdles();
  currentMouseState = newState;
  // A disabled mouse still records the state but starts no animation or routine for it.
  if (!isActiveAndEnabled()) return;
  EnterState(newState);
}

void CraneMovableMouse::EnterState(MouseState state) {
  switch (state) {
    case MouseState::Standing:
      StartIdles();
      LastAnimationToPlay = animationTypes::Standing;
      return;
    case MouseState::InAir:
      // A mouse let go in water goes straight on to Drowning. The nested call has already set the
      // new state, so nothing after it may run.
      if (IsInWater) {
        GoToMouseState(MouseState::Drowning);
        return;
      }
      // Armed on each entry into the air; the first wall hit disarms it, so later contacts do not
      // replay the wall animation.
      checkForWallHitting = true;
      PlayAnimation("Tov_Anim_Thrown_Loop");
      LastAnimationToPlay = animationTypes::InAir;
      return;
    case MouseState::OnHook:
      PlayAnimation("mouse_tAnim2_hanging");
      LastAnimationToPlay = animationTypes::OnHook;
      return;
    case MouseState::Animating:
      // Another system animates the mouse now; the drowning loops end with the routines, so
      // their flag must not claim they still run.
      StopDrowning();
      // This also ends a landing or righting wait that would otherwise act on the mouse later.
      StopAllRoutines();
      return;
    case MouseState::Landing: {
      PlayAnimation("Tov_Anim_Mouse_Get_Up_From_Crouch_Fast");
      LastAnimationToPlay = animationTypes::Landing;
      float seconds = mouseAnimator ? mouseAnimator->GetCurrentAnimatorStateInfo(0).length : 0;
      // An older wait left running would end the new landing too early.
      StopRoutine(landRoutine_);
      landRoutine_ = StartRoutine(LandRoutine(seconds));
      return;
    }
    case MouseState::WallHitting:
      PlayAnimation("Tov_Anim_Mouse_Jump_Forwards");
      LastAnimationToPlay = animationTypes::WallHitting;
      checkForWallHitting = false;
      return;
    case MouseState::Drowning:
      StartDrowning();
      return;
    case MouseState::Moving:
    default:
      PlayAnimation("mouse_tAnim_idle_1");
      checkForWallHitting = false;
      return;
  }
}

Routine CraneMovableMouse::LandRoutine(float seconds) {
  co_await wait::Seconds(seconds);
  // A grab or a trigger may have moved the mouse on meanwhile.
  if (currentMouseState != MouseState::Landing) co_return;
  SetUpright();
  if (IsInWater) {
    StartDrowning();
  } else {
    GoToMouseState(MouseState::Standing);
  }
}

void CraneMovableMouse::SetUpright() {
  Rigidbody2D* body = RigB();
  // A mouse that a goal walks outside the physics stays outside.
  bool simulated = body && body->simulated();
  // The body is out of the simulation while the transform jumps to its new angle, so the turn is
  // not made as a physical movement.
  if (body) body->SetSimulated(false);
  Trans().SetEulerAngles(rot);
  if (body) body->SetSimulated(simulated);
}

// Physics steps.

void CraneMovableMouse::OnFixedStep() {
  switch (currentMouseState) {
    case MouseState::Drowning:
      if (rotateTowardsZero) RightingStep();
      // Catches a mouse taken up and dropped without leaving the water: OnHook replaced the
      // animation while isDrowning stayed true, so StartDrowning returned early on release.
      // Clearing the flag lets it start the animation and loops again.
      if (isDrowning && LastAnimationToPlay != animationTypes::Drowning) {
        isDrowning = false;
        GoToMouseState(MouseState::Drowning);
      }
      return;
    case MouseState::InAir: {
      if (IsInWater) {
        GoToMouseState(MouseState::Drowning);
        return;
      }
      Rigidbody2D* body = RigB();
      // Covers a mouse at rest whose ray finds no ground, such as one lying on its side.
      if (IsGrounded && body && glm::length(body->velocity()) < kRestingSpeed) {
        OnGroundHandling();
        return;
      }
      CheckGroundDistance();
      return;
    }
    case MouseState::Standing:
      if (IsInWater) {
        GoToMouseState(MouseState::Drowning);
        return;
      }
      if (!IdlesActive()) StartIdles();
      return;
    default:
      return;
  }
}

void CraneMovableMouse::CheckGroundDistance() {
  Vector3 at = Trans().position();
  // The ray follows the mouse's own down, so a tilted mouse looks to the side.
  Vector3 down = -Trans().up();
  RaycastHit2D hit = Physics2D::Raycast({at.x, at.y}, {down.x, down.y}, kGroundRayLength,
                                        LayerMask::GetMask({"ground"}));
  if (!hit) return;
  // Height is the vertical gap, not the ray's length: a ray of 4 at 60 degrees from the vertical
  // gives 2.
  float height = std::fabs(hit.point.y - at.y);
  // Inside the band the mouse plays its landing and is turned to rot in 0.1 s; above it the fall
  // goes on, and below minDistanceForLanding it stands at once.
  if (minDistanceForLanding < height && height < maxDistanceForLanding) {
    if (IsInWater) {
      GoToMouseState(MouseState::Drowning);
      return;
    }
    GoToMouseState(MouseState::Landing);
    DOLocalRotate(Trans(), rot, kLandingTurnSeconds).SetEase(Ease::InOutExpo);
    return;
  }
  if (height < minDistanceForLanding) OnGroundHandling();
}

void CraneMovableMouse::OnGroundHandling() {
  GoToMouseState(MouseState::Standing);
  if (IsTilted(Trans().eulerAngles().z)) SetUpright();
}

// Hook and throw.

void CraneMovableMouse::OnGrabbed(CraneRopeTool& craneTool) {
  CraneMovableObject::OnGrabbed(craneTool);
  if (joint) {
    joint->SetEnabled(true);
    joint->SetConnectedBody(craneTool.connectorBody.get());
  }
  setPhysicalAttributes("lifted");
  GoToMouseState(MouseState::OnHook);
}

void CraneMovableMouse::DetachFromTool() {
  if (!joint) return;
  joint->SetEnabled(false);
  joint->SetConnectedBody(nullptr);
}

void CraneMovableMouse::OnReleased(CraneRopeTool& craneTool) {
  CraneMovableObject::OnReleased(craneTool);
  DetachFromTool();
  GoToMouseState(MouseState::InAir);
  Rigidbody2D* body = RigB();
  if (body && glm::length(body->velocity()) > kThrowSoundSpeed) {
    if (AudioManager* audio = AudioManager::Instance())
      audio->PlaySFX(sfx_Crane_ThrowMouse.get(), 1, 1);
  }
  // These stay on until ground contact or a trigger into water resets them.
  setPhysicalAttributes("throw");
}

// Drops the mouse like OnReleased, but with no whoosh and no throw weights; the lifted set stays
// until ground or water resets it.
void CraneMovableMouse::CancelGrab() {
  CraneMovableObject::CancelGrab();
  DetachFromTool();
  GoToMouseState(MouseState::InAir);
}

// Weights.

void CraneMovableMouse::ApplyWeights(float m, float drag, float angular, float gravity) {
  if (Rigidbody2D* body = RigB()) BodyWeights{m, drag, angular, gravity}.ApplyTo(*body);
}

void CraneMovableMouse::setPhysicalAttributes(const std::string& state) {
  // The names must match exactly; any other is logged and leaves the body unchanged.
  if (state == "reset") {
    ApplyWeights(mass, linearDrag, angularDrag, gravityScale);
  } else if (state == "lifted") {
    ApplyWeights(liftedMass, liftedLinearDrag, liftedAngularDrag, liftedGravityScale);
  } else if (state == "throw") {
    ApplyWeights(throwMass, throwLinearDrag, throwAngularDrag, throwGravityScale);
  } else {
    Log::Warningf("no attribute state called: {0}", state);
  }
}

void CraneMovableMouse::ClearPhysicsConstraints() {
  // Lifts the rotation freeze from OnTriggerEnter too, along with every other constraint.
  if (Rigidbody2D* body = RigB()) body->SetConstraints(RigidbodyConstraints2D::None);
}

// Contacts and triggers.

bool CraneMovableMouse::IsGround(const Collider2D& collider) const {
  return groundLayer.Contains(collider.gameObject().layer());
}

bool CraneMovableMouse::IsWater(const Collider2D& collider) const {
  return waterLayer.Contains(collider.gameObject().layer());
}

void CraneMovableMouse::TouchGround(const Contact2D& contact) {
  if (!contact.collider || !IsGround(*contact.collider)) return;
  setPhysicalAttributes("reset");
  // Ground touched in water resets the weights but does not count as grounded. Running on each
  // contact step also restores the flag after OnContactExit cleared it for one ground collider
  // while another is still touched.
  if (!IsInWater) IsGrounded = true;
}

void CraneMovableMouse::OnContactEnter(const Contact2D& contact) {
  TouchGround(contact);
  // Only an object with exactly this name counts as a wall, and only while the check is armed.
  if (checkForWallHitting && contact.collider &&
      contact.collider->gameObject().name() == "Blocker (1)")
    GoToMouseState(MouseState::WallHitting);
}

void CraneMovableMouse::OnContactStay(const Contact2D& contact) {
  TouchGround(contact);
}

void CraneMovableMouse::OnContactExit(const Contact2D& contact) {
  if (contact.collider && IsGround(*contact.collider)) IsGrounded = false;
}

void CraneMovableMouse::OnTriggerEnter(Collider2D& other) {
  Rigidbody2D* body = RigB();
  // Any trigger freezes the rotation, not just water; OnTriggerExit frees it unless blockRotation
  // is set.
  if (body) body->SetFreezeRotation(true);
  if (!IsWater(other)) return;
  setPhysicalAttributes("reset");
  bool speaking = drowningSpeakSource && drowningSpeakSource->isPlaying();
  // A drowning mouse that bobbed out of the water and fell back in flounders again.
  bool floundering = currentMouseState == MouseState::InAir ||
                     (currentMouseState == MouseState::Drowning && !isDrowning);
  // If a line is still being spoken, nothing changes here; with IsInWater set below, OnFixedStep
  // sends a flying mouse to Drowning on its next step. A mouse on the hook keeps its state and
  // drowns once released.
  if (floundering && !speaking) GoToMouseState(MouseState::Drowning);
  IsInWater = true;
}

void CraneMovableMouse::OnTriggerExit(Collider2D& other) {
  Rigidbody2D* body = RigB();
  if (body && !blockRotation) body->SetFreezeRotation(false);
  if (currentMouseState == MouseState::Landing && other.GetComponent<Effector2D>()) SetUpright();
  if (!IsWater(other)) return;
  // The body and the pick-up collider leave one at a time; the mouse is out of the water only
  // when neither is in any water.
  if (body && body->IsTouchingLayers(waterLayer)) return;
  // A drowning mouse keeps its state while isDrowning turns false, which is the pair
  // OnTriggerEnter looks for when the mouse falls back in.
  StopDrowning();
  IsInWater = false;
  if (waterParticles) waterParticles->Play();
}

// Drowning.

void CraneMovableMouse::StartDrowning() {
  // Repeated calls leave the running loops undisturbed; StopDrowning or OnFixedStep must clear the
  // flag before a new start.
  if (isDrowning) return;
  isDrowning = true;
  if (IsTilted(Trans().localEulerAngles().z)) {
    StopRoutine(rightingRoutine_);
    rightingRoutine_ = StartRoutine(StartRighting());
  }
  // OnFixedStep can clear isDrowning while these loops still run, so each is stopped first; two
  // loops would fight over one source.
  StopRoutine(drowningRoutine);
  drowningRoutine = StartRoutine(DrowningSpeakLoop());
  StopRoutine(drowningSFXRoutine);
  drowningSFXRoutine = StartRoutine(DrowningSplashLoop());
  PlayAnimation("mouse_tAnim_dig_up");
  LastAnimationToPlay = animationTypes::Drowning;
  if (mouseAnimator)
    mouseAnimator->CrossFadeInFixedTime("Drowning", kTalkCrossFadeSeconds, mouseTalkLayerIndex);
  if (waterParticles) waterParticles->Play();
}

Routine CraneMovableMouse::StartRighting() {
  co_await wait::Seconds(kRightingDelay);
  float a = Trans().localEulerAngles().z;
  // rotationAngle is a rate in degrees per second, fixed here from the angle at the start. At 90,
  // a step of 0.02 s turns the mouse 1.8 degrees.
  rotationAngle = a > 180 ? -a : a;
  rotateTowardsZero = true;
}

void CraneMovableMouse::RightingStep() {
  if (Trans().localEulerAngles().z <= kRightingDoneAngle) {
    rotateTowardsZero = false;
    return;
  }
  PhysicsTracker* tracker = PhysTracker();
  Vector3 pivot = tracker ? tracker->transform().position() : Trans().position();
  float degrees = Time::deltaTime() * rotationAngle;
  Quaternion turn = glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1));
  // Moves the position round the pivot by the same turn as the rotation, so the tracker's point
  // stays put while the mouse rolls. Without a tracker the offset is zero and the mouse turns in
  // place.
  Trans().SetPosition(pivot + turn * (Trans().position() - pivot));
  Trans().SetRotation(turn * Trans().rotation());
}

Routine CraneMovableMouse::DrowningSpeakLoop() {
  Ref<AudioSource> source = drowningSpeakSource;
  if (!source) co_return;
  // A looping source would never stop playing, and the wait for its end would never finish.
  source->loop = false;
  co_await wait::Seconds(kFirstDrowningLineDelay);
  while (source) {
    if (drowningLoopSpeaks) {
      source->clip = drowningLoopSpeaks->GetSpeak();
      source->volume = drowningLoopSpeaks->volume;
      source->Play();
    }
    // The wait also ends when the source vanishes, so the loop can leave; otherwise it goes on
    // until StopDrowning stops the routine.
    co_await wait::Until([&source] { return !source || !source->isPlaying(); });
    co_await wait::Seconds(Random::Range(minLoopWait, maxLoopWait));
  }
}

Routine CraneMovableMouse::DrowningSplashLoop() {
  Ref<AudioSource> source = drowningSFXSource;
  if (!source) co_return;
  // The first splash comes without delay, unlike the first spoken line, which waits 0.5 s.
  while (source) {
    if (drowningSoundSFX) {
      source->clip = drowningSoundSFX->GetSFX();
      source->volume = drowningSoundSFX->GetVolume();
      source->pitch = drowningSoundSFX->GetPitch();
      source->Play();
    }
    if (drowningSplash) {
      drowningSplash->gameObject().ForEachComponentInChildren<ParticleSystem>(
          [](ParticleSystem& splash) { splash.Play(); });
    }
    co_await wait::Until([&source] { return !source || !source->isPlaying(); });
    co_await wait::Seconds(Random::Range(0.0f, kMaxSplashPause));
  }
}

void CraneMovableMouse::StopDrowning() {
  isDrowning = false;
  // The routines go first; a loop still running would see its source silent and start it again.
  StopRoutine(drowningRoutine);
  StopRoutine(drowningSFXRoutine);
  for (AudioSource* source : {drowningSpeakSource.get(), drowningSFXSource.get()}) {
    if (!source) continue;
    source->Stop();
    // The loops overwrote these from the sound lists, so they go back to 1 for whatever plays
    // next.
    source->volume = 1;
    source->pitch = 1;
  }
}

}  // namespace velbrook::hoistling
