/*
 * Runs the hook from input to physics. Touch callbacks and the gamepad entry points only set flags
 * and counters; the trigger callbacks use them to time an overlap and call PickUp, and lifting the
 * finger leads to DropItem. Two cooldown flags keep grab and release apart. Once a frame
 * OnLateUpdate turns the accumulated state into the hook's angle, the wrecking ball's collider,
 * the rope's depth and the body weights. PickUp stores the carried body's own weights, which the
 * moving state later puts back.
 */
#include "game/crane/CraneRopeTool.h"

#include <algorithm>

#include "engine/core/files/Log.h"
#include "engine/core/files/Project.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/core/StaticState.h"
#include "game/crane/BodyWeights.h"
#include "game/crane/CraneRope.h"
#include "game/crane/ICraneHeavyLoad.h"
#include "game/crane/RopeLineRender.h"
#include "game/input/InputManager.h"
#include "game/presentation/EyesLookAt.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

constexpr const char* kPickupColliderName = "PicupCollider";
constexpr const char* kMouseColliderName = "HoistlingCollider";
constexpr const char* kWreckingBallName = "Movable_WreckingBall";
constexpr const char* kScrapWallName = "MovableThing (ScrapWall)";

// Rope-end depths: in front of the scenery, or behind a carried mouse's body.
constexpr float kRopeDepth = -0.1f;
constexpr float kMouseRopeDepth = 0.27f;

// Below this squared length a stick counts as released; a tool that moved less has not moved.
constexpr float kStickRest = 1e-10f;
// Seconds without stick input or without movement before the stick counts as let go or still.
constexpr float kStickIdleSeconds = 1;

// The empty hook while the finger is down.
constexpr BodyWeights kEmptyHookWeights{1, 0.5f, 0.1f, 2};
// The rope end while the finger drags a load.
constexpr BodyWeights kMovingRopeWeights{3, 0.5f, 0.05f, 5};
// Load and rope end while the finger rests on a heavy load.
constexpr BodyWeights kHeavyWeights{15.5f, 10.5f, 0.05f, 10};

CraneRopeTool::LeftStickQuery& StickQuery() {
  static CraneRopeTool::LeftStickQuery query = nullptr;
  return query;
}
// The constant exists for the side effect of its initialiser, which registers a reset that drops
// the stick query.
[[maybe_unused]] const bool kStickQueryReset =
    StaticState::Register([] { StickQuery() = nullptr; });

bool IsPickupName(const std::string& name) {
  return name == kPickupColliderName || name == kMouseColliderName;
}

// The layer number is looked up on the first call and then kept.
int CraneObjectsLayer() {
  static const int layer = LayerMask::NameToLayer("craneobjects");
  return layer;
}

void PlaySound(const std::shared_ptr<SFXSoundList>& list) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(list.get(), 1, 1);
}

}  // namespace

void CraneRopeTool::Describe(TypeDescriber<CraneRopeTool>& d) {
  d.Base<HintObject>()
      .Field("craneRope", &CraneRopeTool::craneRope)
      .Field("connectorBody", &CraneRopeTool::connectorBody)
      .Field("TimeToPickup", &CraneRopeTool::TimeToPickup)
      .Field("DropLocked", &CraneRopeTool::DropLocked)
      .Field("meshes", &CraneRopeTool::meshes)
      .Field("eyesLookAt", &CraneRopeTool::eyesLookAt)
      .Field("sfx_Crane_CableGrab", &CraneRopeTool::sfx_Crane_CableGrab)
      .Field("sfx_Crane_CableRelease", &CraneRopeTool::sfx_Crane_CableRelease)
      .Field("animScrapFriendLevel", &CraneRopeTool::animScrapFriendLevel)
      .Field("LockOnAxis", &CraneRopeTool::LockOnAxis)
      .Field("wreckingBallAttachedFromStart", &CraneRopeTool::wreckingBallAttachedFromStart)
      .Field("wreckingBall", &CraneRopeTool::wreckingBall)
      .Field("pickUpCoolDownTime", &CraneRopeTool::pickUpCoolDownTime)
      .Field("dropCoolDownTime", &CraneRopeTool::dropCoolDownTime)
      .Method("DropItem", &CraneRopeTool::DropItem)
      .Method("Drop", &CraneRopeTool::Drop)
      .Method("ForceDropWreckingBall", &CraneRopeTool::ForceDropWreckingBall)
      .Method("ReleaseGrab", &CraneRopeTool::ReleaseGrab)
      .Method("SetLocked", &CraneRopeTool::SetLocked)
      .Method("SetHookLook", &CraneRopeTool::SetHookLook)
      .Method("CheckAttachedTool", &CraneRopeTool::CheckAttachedTool)
      .Method("CheckSwitchInput", &CraneRopeTool::CheckSwitchInput);
}

void CraneRopeTool::SetLeftStickQuery(LeftStickQuery query) {
  StickQuery() = query;
}

// The timer rises in OnTriggerStay while a grab is held and returns to zero on a trigger exit or a
// grab, so a positive value means that a grab is being timed.
bool CraneRopeTool::IsPickingUp() const {
  return !pickedUpObject && pickupTimer > 0;
}

void CraneRopeTool::OnCreate() {
  Transform* parent = transform().parent();
  // Without a grandparent, parentObj and robeRig2D stay null; the depth and the rope weights are
  // then skipped, while a carried body still gets its weights.
  Transform* ropeEnd = parent ? parent->parent() : nullptr;
  if (!ropeEnd) return;
  parentObj = &ropeEnd->gameObject();
  robeRig2D = ropeEnd->GetComponent<Rigidbody2D>();
}

void CraneRopeTool::OnEnable() {
  InputManager::RegisterTouchReceiver(this);
}

void CraneRopeTool::OnDisable() {
  InputManager::UnregisterTouchReceiver(this);
}

void CraneRopeTool::OnStart() {
  if (wreckingBallAttachedFromStart && !wreckOn) AttachWreckingBallFromStart();
}

void CraneRopeTool::AttachWreckingBallFromStart() {
  if (!wreckingBall) return;
  Transform* pickupChild = nullptr;
  for (Transform* child : wreckingBall->transform().children()) {
    if (child->gameObject().name() == kPickupColliderName) {
      pickupChild = child;
      break;
    }
  }
  auto* grabbable = pickupChild ? pickupChild->GetComponent<ICraneGrabable>() : nullptr;
  if (grabbable && grabbable->IsAvailableForGrab()) {
    // The body must be set before PickUp, which reads the original weights from it.
    pickedupItem = wreckingBall->GetComponent<Rigidbody2D>();
    PickUp(*grabbable);
  }
  wreckingBall->transform().SetParent(&transform());
  SetWreckingBallCollider(false);
  if (pickedupItem) {
    // These lighter starting values come after PickUp has stored the originals, so the first
    // finger movement replaces them with the ball's own weights.
    pickedupItem->SetMass(1);
    pickedupItem->SetAngularDrag(3);
    pickedupItem->SetDrag(3);
  }
  wreckOn = true;
}

// Finger tracking.

void CraneRopeTool::OnTouchDown() {
  touchDown = true;
  heldDown = true;
  movecounter = 0;
  if (wreckOn && !isLocked_ && wreckingBall) SetTempLookAt(&wreckingBall->transform());
}

void CraneRopeTool::OnTouchMove(Vector3) {
  mooving = true;
  movecounter = 0;
}

void CraneRopeTool::OnTouchHeld() {
  movecounter += Time::deltaTime();
  // A finger counts as moving until it has rested for a full second, also right after touching
  // down. With frames of 0.25 s the counter reaches 1.0 on the fourth held call, and mooving turns
  // false there.
  mooving = movecounter < kStickIdleSeconds;
}

void CraneRopeTool::OnTouchUp(Vector3 worldDelta) {
  // Stored before DropItem, so that the object already finds the current movement when its
  // CraneReleased runs.
  releaseMoveDir = {worldDelta.x, worldDelta.y};
  touchDown = false;
  // A lift within pickUpCoolDownTime of the grab, 0.1 s by default, does not release; the object
  // stays on the hook until a later one.
  if (pickUpCoolDownDone) {
    pickUpCoolDownDone = false;
    if (!DropLocked) DropItem();
  }
  mooving = false;
  heldDown = false;
  if (wreckOn && !isLocked_) SetTempLookAt(nullptr);
}

// Grabbing.

void CraneRopeTool::OnTriggerEnter(Collider2D& other) {
  // A newly entered collider restarts the timing, so time spent over an earlier object does not
  // count towards this one.
  if (!pickedUpObject && GrabHeld() && !isLocked_) pickupTimer = 0;
  // While something hangs on the hook, that is the body the weights belong to: a second object
  // passing through the hook must not take its place.
  if (!pickedUpObject && IsPickupName(other.gameObject().name()))
    pickedupItem = other.GetComponentInParent<Rigidbody2D>();
}

void CraneRopeTool::OnTriggerStay(Collider2D& other) {
  if (pickedUpObject || !GrabHeld() || isLocked_) return;
  if (other.gameObject().layer() != CraneObjectsLayer()) return;
  // Time is counted in physics steps: with steps of 0.02 s and the default 0.5 s, a grab comes
  // after about 26 of them. If the object is unavailable the timer runs on, and the grab happens
  // on the first step that allows it.
  pickupTimer += Time::fixedDeltaTime();
  if (pickupTimer <= TimeToPickup) return;
  auto* grabbable = other.GetComponent<ICraneGrabable>();
  if (!grabbable || !grabbable->IsAvailableForGrab()) return;
  // DropItem clears the body while the hook may still overlap it. No new enter event follows in
  // that case, so the body has to be found again here.
  if (!pickedupItem && IsPickupName(other.gameObject().name()))
    pickedupItem = other.GetComponentInParent<Rigidbody2D>();
  PickUp(*grabbable);
}

void CraneRopeTool::OnTriggerExit(Collider2D&) {
  pickupTimer = 0;
}

// Takes hold of an object. dropCoolDownDone is cleared here and set again only by the countdown
// that DropItem starts, so two grabs always have a drop and its waiting time between them.
void CraneRopeTool::PickUp(ICraneGrabable& pickup) {
  if (!dropCoolDownDone) return;
  dropCoolDownDone = false;
  // A countdown left from an earlier grab would otherwise set the flag too early for this one.
  StopRoutine(pickUpCoolDown_);
  pickUpCoolDown_ = StartRoutine(PickUpCoolDown());

  isMousePicked_ = pickup.grabName() == kMouseColliderName;
  // The new bit is added to the constraints the body already has, so a frozen rotation stays
  // frozen.
  if (isMousePicked_ && LockOnAxis && pickedupItem)
    pickedupItem->SetConstraints(pickedupItem->constraints() |
                                 RigidbodyConstraints2D::FreezePositionY);

  pickupTimer = 0;
  // Set before CraneGrabbed, so that the object sees the tool as already holding it.
  pickedUpObject = &pickup;
  pickup.CraneGrabbed(*this);
  PlaySound(sfx_Crane_CableGrab);
  SetTempLookAt(&pickup.grabTransform());

  if (!pickedupItem) return;
  // Read after CraneGrabbed, so changes the object makes to its body while being grabbed are part
  // of the stored weights. SetMovingWeights applies them again.
  boxMass = pickedupItem->mass();
  boxDrag = pickedupItem->drag();
  boxAngularDrag = pickedupItem->angularDrag();
  boxGravityScale = pickedupItem->gravityScale();
}

Routine CraneRopeTool::PickUpCoolDown() {
  co_await wait::Seconds(pickUpCoolDownTime);
  pickUpCoolDownDone = true;
}

Routine CraneRopeTool::DropCoolDown() {
  co_await wait::Seconds(dropCoolDownTime);
  dropCoolDownDone = true;
}

// Releases at once, with no check of lock or cooldown; callers that want those rules test them
// first. The drop countdown restarts even when the hook is empty.
void CraneRopeTool::DropItem() {
  DropLocked = false;
  StopRoutine(dropCoolDown_);
  dropCoolDown_ = StartRoutine(DropCoolDown());
  if (ICraneGrabable* held = pickedUpObject.get()) {
    isMousePicked_ = false;
    pickupTimer = 0;
    held->CraneReleased(*this);
    // The press that carried the object must not grab it again: a touch grab now needs a new
    // OnTouchDown.
    touchDown = false;
    PlaySound(sfx_Crane_CableRelease);
    // The mask keeps the rotation freeze and clears the other constraint bits, including the
    // vertical freeze added at the grab.
    if (LockOnAxis && pickedupItem)
      pickedupItem->SetConstraints(pickedupItem->constraints() &
                                   RigidbodyConstraints2D::FreezeRotation);
  }
  // Cleared only after CraneReleased, so the object can still read the tool's holding state during
  // that call.
  pickedUpObject.Reset();
  pickedupItem.Reset();
  SetTempLookAt(nullptr);
}

void CraneRopeTool::SetTempLookAt(Transform* target) {
  for (const Ref<EyesLookAt>& eyes : eyesLookAt) {
    if (!eyes) continue;
    if (target) {
      eyes->SetTempLookAtTarget(target);
    } else {
      eyes->ClearTempLookAtTarget();
    }
  }
}

// Force overrides DropLocked but not the pickup cooldown.
void CraneRopeTool::Drop(bool force) {
  if (!pickUpCoolDownDone) return;
  pickUpCoolDownDone = false;
  if (force || !DropLocked) DropItem();
}

void CraneRopeTool::ReleaseGrab() {
  if (!pickUpCoolDownDone) return;
  pickUpCoolDownDone = false;
  DropItem();
}

// Unlike Drop and ReleaseGrab, this does not wait for the pickup cooldown.
void CraneRopeTool::ForceDropWreckingBall() {
  DropLocked = false;
  DropItem();
}

void CraneRopeTool::SetLocked(bool state) {
  isLocked_ = state;
}

bool CraneRopeTool::IsActiveAndReadyForHint() {
  return !pickedUpObject && !touchDown && !isLocked_;
}

// Looks.

void CraneRopeTool::SetHookLook(int hookIndex) {
  // Hiding every look first means that at most one is visible afterwards.
  for (const Ref<GameObject>& mesh : meshes) {
    if (mesh) mesh->SetActive(false);
  }
  if (hookIndex == -1) {
    SetRopeShown(false);
    return;
  }
  SetRopeShown(true);
  // With three looks, index 3 ends here: the rope is shown, no look is active and a warning is
  // logged.
  if (hookIndex < 0 || hookIndex >= static_cast<int>(meshes.size()) || !meshes[hookIndex]) {
    Log::Warningf("The hook has no look {} in {}", hookIndex, gameObject().Path());
    return;
  }
  meshes[hookIndex]->SetActive(true);
}

void CraneRopeTool::SetRopeShown(bool shown) {
  RopeLineRender* drawer = craneRope ? craneRope->ropeLineRender.get() : nullptr;
  if (!drawer) return;
  if (shown) {
    drawer->ShowRope();
  } else {
    drawer->HideRope();
  }
}

// Turns the hook so that its up axis follows the line of the rope: from the carried object to the
// connector, or, when empty, from the tool to the rope's start.
void CraneRopeTool::OrientGraphics() {
  Vector3 from = transform().position();
  Vector3 to = from;
  if (pickedUpObject && connectorBody) {
    from = pickedUpObject->grabTransform().position();
    to = connectorBody->transform().position();
  } else if (craneRope && craneRope->ropeLineRender && craneRope->ropeLineRender->startTransform) {
    to = craneRope->ropeLineRender->startTransform->position();
  }
  // Depth is left out, so a difference in z cannot tilt the hook. An offset of (3, 4) gives the up
  // axis (0.6, 0.8).
  Vector2 up{to.x - from.x, to.y - from.y};
  // With no rope start to aim at, both points are equal; a zero vector cannot be normalised, so
  // the present angle is kept.
  if (glm::dot(up, up) < kStickRest) return;
  // A wrecking ball hangs under the tool in the hierarchy but is a body of its own: turning the
  // hook must not swing it around.
  Transform* ball = wreckOn && wreckingBall ? &wreckingBall->transform() : nullptr;
  Vector3 ballPosition = ball ? ball->position() : Vector3();
  Quaternion ballRotation = ball ? ball->rotation() : Quaternion();
  transform().SetUp(Vector3(glm::normalize(up), 0));
  if (!ball || !ball->IsChildOf(transform())) return;
  // The saved world pose is written back after the turn, which cancels what the parent's rotation
  // did to the ball.
  ball->SetPosition(ballPosition);
  ball->SetRotation(ballRotation);
}

// After all per-frame work: the hook's look, the ball's collider, the rope's depth and weights.

void CraneRopeTool::OnLateUpdate() {
  OrientGraphics();
  UpdateWreckingBallCollider();
  UpdateRopeDepth();
  if (!animScrapFriendLevel && !isLocked_) UpdateWeights();
  // SetSwitchTouchDown subtracts this position to get the movement passed on at a gamepad release.
  lastPos = transform().position();
}

void CraneRopeTool::SetWreckingBallCollider(bool on) {
  if (!wreckingBall) return;
  if (auto* collider = wreckingBall->GetComponent<Collider2D>()) collider->SetEnabled(on);
}

// Keeps the ball's collider off while the tool is locked and turns it on once after unlocking,
// when the finger or stick is held. wreckActivated prevents repeats, and the next lock clears it
// so that the cycle can start over.
void CraneRopeTool::UpdateWreckingBallCollider() {
  if (isLocked_) {
    wreckActivated = false;
    if (!wreckingBallAttachedFromStart) return;
    hasBeenLockedByTimeline = true;
    SetWreckingBallCollider(false);
    return;
  }
  // The ready flag is set by SetMovingWeights, which runs later in the same OnLateUpdate, so a
  // flag set for the first time takes effect here one frame later.
  if (wreckActivated || !hasBeenLockedByTimeline || !FingerOrStickHeld() ||
      !wreckingBallAttachedFromStart || !readyToActivateWreckingCollider)
    return;
  SetWreckingBallCollider(true);
  wreckActivated = true;
}

void CraneRopeTool::UpdateRopeDepth() {
  // A locked tool leaves the depth alone unless it carries a mouse, which must stay in front of
  // the rope.
  if (!parentObj || (isLocked_ && !isMousePicked_)) return;
  Transform& rope = parentObj->transform();
  Vector3 p = rope.position();
  rope.SetPosition({p.x, p.y, isMousePicked_ ? kMouseRopeDepth : kRopeDepth});
}

// Chooses weights from what hangs on the hook and whether the finger or stick moves. With nothing
// held down the bodies keep the weights they were last given.
void CraneRopeTool::UpdateWeights() {
  bool held = FingerOrStickHeld();
  if (!pickedUpObject) {
    if (held && robeRig2D) kEmptyHookWeights.ApplyTo(*robeRig2D);
    return;
  }
  if (!pickedupItem || !held) return;
  const std::string& heldName = pickedupItem->gameObject().name();
  if (!wreckOn && heldName == kWreckingBallName) {
    wreckingBall = &pickedupItem->gameObject();
    // A ball picked up during play is marked like one attached from the start, so the collider
    // handling around locking applies to it too.
    wreckingBallAttachedFromStart = true;
    wreckOn = true;
    Log::Info("wrecking attached");
  }
  if (heldName == kScrapWallName) return;
  // A heavy load at rest gives both bodies a mass of 15.5. Once movement resumes, the load returns
  // to its stored mass and the rope end goes to 3.
  if (!FingerOrStickMoving() && pickedupItem->GetComponent<ICraneHeavyLoad>()) {
    SetHeavyWeights();
  } else {
    SetMovingWeights();
  }
}

// The caller must have checked pickedupItem, which is used here without a test; the same holds for
// SetHeavyWeights.
void CraneRopeTool::SetMovingWeights() {
  if (robeRig2D) kMovingRopeWeights.ApplyTo(*robeRig2D);
  BodyWeights{boxMass, boxDrag, boxAngularDrag, boxGravityScale}.ApplyTo(*pickedupItem);
  readyToActivateWreckingCollider = true;
}

void CraneRopeTool::SetHeavyWeights() {
  kHeavyWeights.ApplyTo(*pickedupItem);
  if (robeRig2D) kHeavyWeights.ApplyTo(*robeRig2D);
}

// Gamepad entry points.

void CraneRopeTool::SetSwitchTouchDown(bool state, bool resetGrab) {
  if (state) {
    switchTouchDown = true;
    OnTouchDown();
  } else {
    OnTouchUp(transform().position() - lastPos);
  }
  // This ends the gamepad's share in GrabHeld; a finger on the screen can still grab.
  if (resetGrab) switchGrabAllowed = false;
}

void CraneRopeTool::CheckAttachedTool() {
  if (wreckActivated || isLocked_) return;
  // Turns the collider on under nearly the same conditions as UpdateWreckingBallCollider, but
  // without requiring a held finger or stick.
  if (hasBeenLockedByTimeline && wreckingBallAttachedFromStart && readyToActivateWreckingCollider) {
    SetWreckingBallCollider(true);
    wreckActivated = true;
  }
  if (!switchGrabAllowed) return;
  switchTouchDown = true;
  OnTouchDown();
}

// Turns the left stick into held and moving flags like those of a finger. It adds up frame time,
// so it has to be called once per frame.
void CraneRopeTool::CheckSwitchInput() {
  LeftStickQuery query = StickQuery();
  leftStickAxis = query ? query() : Vector2(0, 0);
  float step = Time::deltaTime();
  if (glm::dot(leftStickAxis, leftStickAxis) < kStickRest) {
    nullInputCounter += step;
    // Short pauses do not count as letting go. With frames of 0.25 s, four idle calls reach
    // exactly 1.0 and change nothing; the fifth clears the flags.
    if (nullInputCounter > kStickIdleSeconds) {
      stick_heldDown = false;
      stick_mooving = false;
      stick_touchDown = false;
    }
    return;
  }
  stick_touchDown = true;
  stick_heldDown = true;
  nullInputCounter = 0;
  Vector3 position = transform().position();
  Vector3 moved = position - oldCranePos;
  // The reference position changes only when movement is detected, so very slow drift adds up
  // until it counts. A stick held while the hook stays put counts as still after a second.
  if (glm::dot(moved, moved) >= kStickRest) {
    oldCranePos = position;
    stick_movecounter = 0;
    stick_mooving = true;
    return;
  }
  stick_movecounter += step;
  if (stick_movecounter > kStickIdleSeconds) stick_mooving = false;
}

}  // namespace velbrook::hoistling
