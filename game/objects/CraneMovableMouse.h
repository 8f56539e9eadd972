#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/files/Project.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/Ref.h"
#include "game/crane/ICraneHeavyLoad.h"
#include "game/objects/CraneMovableObject.h"
#include "game/objects/MouseState.h"

namespace velbrook::engine {
class Animator;
class AudioSource;
class HingeJoint2D;
class ParticleSystem;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class IdleAnimationController;
class LocalizedSoundBase;
class SFXSoundList;

// The mouse the player rescues: a crane-movable object with a state machine that picks its
// animations, sounds and weights. Typical cycle: Standing → (grab) OnHook → (release) InAir →
// (ground within the landing window) Landing → Standing. A thrown mouse that meets
// "Blocker (1)" hits the wall; in water it flounders (Drowning) until the hook lifts it out.
//
// The root carries the tag "Mouse", the body, the hinge joint used on the hook, this component,
// a MouseStateController and a CharacterInfo; the pick-up child is "HoistlingCollider" and a
// PhysicsTracker sits on a child whose local position is the body's centre of mass.
class CraneMovableMouse : public CraneMovableObject, public ICraneHeavyLoad {
 public:
  bool IsGrounded = false;
  // Inside a water-layer trigger: set while any of the mouse's colliders is in water.
  bool IsInWater = false;
  engine::LayerMask groundLayer;
  engine::LayerMask waterLayer;
  animationTypes LastAnimationToPlay = animationTypes::Standing;
  // The scene's value is the state the mouse starts in.
  MouseState currentMouseState = MouseState::Standing;
  engine::Ref<engine::HingeJoint2D> joint;
  int mouseTalkLayerIndex = 4;
  engine::Ref<engine::Animator> mouseAnimator;
  engine::Ref<IdleAnimationController> idleAnimationController;
  std::shared_ptr<LocalizedSoundBase> drowningLoopSpeaks;
  float minLoopWait = 1;
  float maxLoopWait = 2;
  std::shared_ptr<SFXSoundList> drowningSoundSFX;
  engine::Ref<engine::AudioSource> drowningSpeakSource;
  engine::Ref<engine::AudioSource> drowningSFXSource;
  engine::Ref<engine::ParticleSystem> drowningSplash;
  engine::Ref<engine::ParticleSystem> waterParticles;
  std::shared_ptr<SFXSoundList> sfx_Crane_ThrowMouse;
  engine::RoutineHandle drowningRoutine;
  engine::RoutineHandle drowningSFXRoutine;
  bool isDrowning = false;
  bool rotateTowardsZero = false;
  // Degrees per second of the righting turn in water, with its direction.
  float rotationAngle = 0;
  // Base weights, read from the body on the first frame.
  float mass = 1;
  float linearDrag = 0.1f;
  float angularDrag = 2;
  float gravityScale = 1;
  float liftedMass = 4;
  float liftedLinearDrag = 0.5f;
  float liftedAngularDrag = 0.05f;
  float liftedGravityScale = 4;
  float throwMass = 5;
  float throwLinearDrag = 0.7f;
  float throwAngularDrag = 0.7f;
  float throwGravityScale = 1.3f;
  // A contact with "Blocker (1)" now counts as hitting the wall.
  bool checkForWallHitting = false;
  // The upright rotation: the start local x and y Euler angles, z = 0.
  engine::Vector3 rot{0, 0, 0};
  float minDistanceForLanding = 0.2f;
  float maxDistanceForLanding = 0.5f;
  // Keeps the rotation frozen after leaving a trigger.
  bool blockRotation = false;

  // Grabbable only while standing or in water.
  bool IsAvailable() override;
  void OnGrabbed(CraneRopeTool& craneTool) override;
  void OnReleased(CraneRopeTool& craneTool) override;
  void CancelGrab() override;

  void GoToMouseState(MouseState newState);
  // "reset", "lifted" or "throw".
  void setPhysicalAttributes(const std::string& state);
  void ClearPhysicsConstraints();

  void OnStart() override;
  void OnFixedStep() override;
  void OnContactEnter(const engine::Contact2D& contact) override;
  void OnContactStay(const engine::Contact2D& contact) override;
  void OnContactExit(const engine::Contact2D& contact) override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<CraneMovableMouse>& d);

 private:
  void PlayAnimation(const char* state, int layer = -1);
  void EnterState(MouseState state);
  void StartIdles();
  void StopIdles();
  bool IdlesActive() const;
  void ApplyWeights(float m, float drag, float angular, float gravity);
  void DetachFromTool();
  // Straightens the mouse to `rot` with the simulation off for the moment (and off for good if
  // it was off).
  void SetUpright();
  void CheckGroundDistance();
  void OnGroundHandling();
  void TouchGround(const engine::Contact2D& contact);
  bool IsGround(const engine::Collider2D& collider) const;
  bool IsWater(const engine::Collider2D& collider) const;

  void StartDrowning();
  void StopDrowning();
  void RightingStep();
  engine::Routine LandRoutine(float seconds);
  engine::Routine StartRighting();
  engine::Routine DrowningSpeakLoop();
  engine::Routine DrowningSplashLoop();

  engine::RoutineHandle landRoutine_;
  engine::RoutineHandle rightingRoutine_;
};

}  // namespace velbrook::hoistling
