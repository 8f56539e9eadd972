#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "game/core/HintObject.h"
#include "game/crane/ICraneGrabable.h"
#include "game/input/ITouchBase.h"

namespace velbrook::engine {
class Collider2D;
class Rigidbody2D;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class EyesLookAt;

class CraneRope;
class SFXSoundList;

// The hook at the rope's end: a trigger area that grabs what it overlaps once a finger has
// rested on the screen for TimeToPickup seconds, carries it, and lets it go when the finger
// lifts. It also sets the weights of the rope end and of the carried body as the finger moves
// or rests.
//
// Hold cycle: empty (a grab is allowed once dropCoolDownDone) → holding (after PickUp; a
// release is allowed once pickUpCoolDownDone) → empty (after DropItem; a new grab 0.7 s later).
// A locked tool never grabs and never changes weights, but keeps what it holds.
//
// Scene structure: the tool's parent's parent is the rope end (a body with CraneRope); the tool
// has a trigger collider; grabbed objects join themselves to connectorBody.
class CraneRopeTool : public HintObject,
                      public IOnTouchDown,
                      public IOnTouchUp,
                      public IOnTouchMove,
                      public IOnTouchHeld {
 public:
  // The gamepad layer's left stick, when it exists; without it the stick rests.
  using LeftStickQuery = engine::Vector2 (*)();
  static void SetLeftStickQuery(LeftStickQuery query);

  engine::Ref<CraneRope> craneRope;
  engine::Ref<engine::Rigidbody2D> connectorBody;
  // The body of the object under or on the hook.
  engine::Ref<engine::Rigidbody2D> pickedupItem;
  // The rope end's body (the tool's grandparent).
  engine::Ref<engine::Rigidbody2D> robeRig2D;
  float TimeToPickup = 0.5f;
  float pickupTimer = 0;
  engine::Ref<ICraneGrabable> pickedUpObject;
  bool touchDown = false;
  // Finger movement of the last frame before the release; objects read it to be thrown.
  engine::Vector2 releaseMoveDir{0, 0};
  engine::Vector2 leftStickAxis{0, 0};
  // While set, a normal release keeps the object on the hook.
  bool DropLocked = false;
  std::vector<engine::Ref<engine::GameObject>> meshes;
  // Character eyes that follow what the hook holds.
  std::vector<engine::Ref<EyesLookAt>> eyesLookAt;
  std::shared_ptr<SFXSoundList> sfx_Crane_CableGrab;
  std::shared_ptr<SFXSoundList> sfx_Crane_CableRelease;
  // The rope end object.
  engine::Ref<engine::GameObject> parentObj;
  // The finger moved within the last second.
  bool mooving = false;
  bool heldDown = false;
  float movecounter = 0;
  // When set, the tool changes neither rope nor object weights.
  bool animScrapFriendLevel = false;
  // Freezes the vertical position of a grabbed mouse.
  bool LockOnAxis = false;
  // The held body's weights as they were at the grab.
  float boxMass = 0;
  float boxDrag = 0;
  float boxAngularDrag = 0;
  float boxGravityScale = 0;
  bool wreckingBallAttachedFromStart = false;
  engine::Ref<engine::GameObject> wreckingBall;
  bool wreckActivated = false;
  // The ball hangs on the hook.
  bool wreckOn = false;
  bool hasBeenLockedByTimeline = false;
  bool readyToActivateWreckingCollider = false;
  bool pickUpCoolDownDone = false;
  bool dropCoolDownDone = true;
  float pickUpCoolDownTime = 0.1f;
  float dropCoolDownTime = 0.7f;
  engine::Vector3 lastPos{0, 0, 0};
  bool switchTouchDown = false;
  bool switchGrabAllowed = true;
  float nullInputCounter = 0;
  float stick_movecounter = 0;
  engine::Vector3 oldCranePos{0, 0, 0};
  bool stick_mooving = false;
  bool stick_touchDown = false;
  bool stick_heldDown = false;

  // The crane is folded: no grabbing.
  // Every eye of `eyesLookAt` looks at `target`; none clears their temporary target.
  void SetTempLookAt(engine::Transform* target);
  bool IsLocked() const { return isLocked_; }
  void SetIsLocked(bool locked) { isLocked_ = locked; }
  bool IsMousePicked() const { return isMousePicked_; }
  void SetIsMousePicked(bool picked) { isMousePicked_ = picked; }
  // Something overlaps the hook and is being timed for a grab.
  bool IsPickingUp() const;

  void PickUp(ICraneGrabable& pickup);
  void DropItem();
  void Drop(bool force);
  void ForceDropWreckingBall();
  void ReleaseGrab();
  void SetLocked(bool state);
  // -1 hides every hook look and the rope.
  void SetHookLook(int hookIndex);
  void OrientGraphics();

  void SetSwitchTouchDown(bool state, bool resetGrab);
  void CheckAttachedTool();
  void CheckSwitchInput();

  bool IsActiveAndReadyForHint() override;

  void OnTouchDown() override;
  void OnTouchUp(engine::Vector3 worldDelta) override;
  void OnTouchMove(engine::Vector3 worldDelta) override;
  void OnTouchHeld() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<CraneRopeTool>& d);

 private:
  bool GrabHeld() const { return touchDown || (switchTouchDown && switchGrabAllowed); }
  bool FingerOrStickHeld() const { return heldDown || stick_heldDown; }
  bool FingerOrStickMoving() const { return mooving || stick_mooving; }
  void AttachWreckingBallFromStart();
  void SetWreckingBallCollider(bool on);
  void UpdateWreckingBallCollider();
  void UpdateRopeDepth();
  void UpdateWeights();
  void SetMovingWeights();
  void SetHeavyWeights();
  void SetHoldWeights(engine::Rigidbody2D& body, float mass, float drag, float angularDrag,
                      float gravityScale);
  engine::Routine PickUpCoolDown();
  engine::Routine DropCoolDown();
  void SetRopeShown(bool shown);

  bool isLocked_ = false;
  bool isMousePicked_ = false;
  engine::RoutineHandle pickUpCoolDown_;
  engine::RoutineHandle dropCoolDown_;
};

}  // namespace velbrook::hoistling
