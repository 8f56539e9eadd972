/*
 * Takes a workshop part from grab to drop and back home. Pointer down ends a flight home, frees a
 * joined part and records the grab offset; dragging moves the body; release either joins the part
 * to what its ball has found or starts the Return routine. With useOldSystems, grab, join, drop
 * and disconnect also run down the child links, and the root part's manager hears which parts are
 * attached. All parts share connectedDraggables, from which draw order is rebuilt at each join,
 * and rootDraggable. OnUpdate handles broken joints and parts at rest in the pile.
 */
#include "game/workshop/Draggable.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEvent.h"
#include "game/audio/AudioManager.h"
#include "game/core/StaticState.h"
#include "game/workshop/DraggableTrigger.h"
#include "game/workshop/DropAreaTrigger.h"
#include "game/workshop/Pile.h"
#include "game/workshop/ScrewdriverManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

constexpr float kArrivedSquared = 0.001f;
constexpr float kReturnDelay = 0.2f;
constexpr float kReturnSpeed = 3.5f;
constexpr float kPileSpeedBonus = 2;
// Added per second, so a flight without the pile bonus takes 7 seconds to climb from 3.5 to the
// cap of 7.
constexpr float kReturnAcceleration = 0.5f;
// Above the start speed, so the flight home speeds up and never slows below where it began.
constexpr float kMaxReturnSpeed = 7;
constexpr float kSocketLift = 0.04f;
constexpr int kMaxParentSteps = 51;
const char* const kSocketTag = "AssemblySocket";

// The callback empties both statics, so that no part joined earlier is taken for a current one
// after a reset.
const bool kStaticsRegistered = StaticState::Register([] {
  Draggable::connectedDraggables().clear();
  Draggable::rootDraggable = nullptr;
});

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == item; });
}

template <class T>
void Remove(std::vector<Ref<T>>& list, const T* item) {
  std::erase_if(list, [&](const Ref<T>& r) { return r.get() == item; });
}

Vector2 XY(Vector3 v) {
  return {v.x, v.y};
}

}  // namespace

Ref<Draggable> Draggable::rootDraggable;

// The list is built on first call, so it does not depend on the order in which files initialise
// their statics.
std::vector<Ref<Draggable>>& Draggable::connectedDraggables() {
  static std::vector<Ref<Draggable>> list;
  return list;
}

// Fields filled at run time, such as ActualParent and the parent and child links, are not
// registered here.
void Draggable::Describe(TypeDescriber<Draggable>& d) {
  (void)kStaticsRegistered;
  d.Base<HintObject>()
      .Field("rbody", &Draggable::rbody)
      .Field("ball", &Draggable::ball)
      .Field("CanDrag", &Draggable::CanDrag)
      .Field("scaleFacor", &Draggable::scaleFacor)
      .Field("IsInPile", &Draggable::IsInPile)
      .Field("detachIfBelowScreenBottom", &Draggable::detachIfBelowScreenBottom)
      .Field("screenBottomY", &Draggable::screenBottomY)
      .Field("sortingGroup", &Draggable::sortingGroup)
      .Field("sortingDragOrder", &Draggable::sortingDragOrder)
      .Field("sortingCancelOrder", &Draggable::sortingCancelOrder)
      .Field("sfx_UI_Button_Click", &Draggable::sfx_UI_Button_Click)
      .Field("sfx_UI_Button_Declick", &Draggable::sfx_UI_Button_Declick)
      .Field("sfx_UI_Assembly_Attach", &Draggable::sfx_UI_Assembly_Attach)
      .Field("sfx_UI_Assembly_Detach", &Draggable::sfx_UI_Assembly_Detach)
      .Field("sfx_UI_Assembly_Stick", &Draggable::sfx_UI_Assembly_Stick)
      .Field("sfx_UI_Assembly_Unstick", &Draggable::sfx_UI_Assembly_Unstick)
      .Field("sfx_UI_Assembly_Return", &Draggable::sfx_UI_Assembly_Return)
      .Field("speak_Assembly_Attach", &Draggable::speak_Assembly_Attach)
      .Field("OnClickEvent", &Draggable::OnClickEvent)
      .Field("OnReleaseEvent", &Draggable::OnReleaseEvent)
      .Field("OnAttachEvent", &Draggable::OnAttachEvent)
      .Field("OnActivateEvent", &Draggable::OnActivateEvent)
      .Field("isSticker", &Draggable::isSticker)
      .Field("PartOfAssembledObject", &Draggable::PartOfAssembledObject)
      .Field("useOldSystems", &Draggable::useOldSystems)
      .Field("imageGFX", &Draggable::imageGFX)
      .Method("TriggerReturn", &Draggable::TriggerReturn)
      .Method("ForceReturnToTrigger", &Draggable::ForceReturnToTrigger)
      .Method("StopReturnRoutine", &Draggable::StopReturnRoutine)
      .Method("ShowBall", &Draggable::ShowBall)
      .Method("HideBall", &Draggable::HideBall)
      .Method("SetActive", &Draggable::SetActive)
      .Method("SetInactive", &Draggable::SetInactive);
}

Transform* Draggable::BodyTransform() const {
  return rbody ? &rbody->transform() : nullptr;
}

// Looks the joint up on first use and keeps it. ReplaceBrokenJoint overwrites the kept reference,
// so callers should come through here and not hold the pointer across a break.
HingeJoint2D* Draggable::HJoint() {
  if (!hJoint_ && rbody) hJoint_ = rbody->GetComponent<HingeJoint2D>();
  return hJoint_.get();
}

std::string Draggable::PartName() const {
  return ActualParent ? ActualParent->name() : gameObject().name();
}

void Draggable::SetSDM(ScrewdriverManager* manager) {
  sDM_ = manager;
}

void Draggable::PlaySound(const std::shared_ptr<SFXSoundList>& list) const {
  if (!list) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(list.get(), 1, 1);
}

int Draggable::Order() const {
  return sortingGroup ? sortingGroup->sortingOrder : 0;
}

void Draggable::SetOrder(int order) {
  if (sortingGroup) sortingGroup->sortingOrder = order;
}

// Records the home state that later steps return to: ActualParent gives the home position and
// sortingDefaultOrder the resting draw order. The sockets must be gathered before HideBall, which
// goes through jointSockets to disable them.
void Draggable::OnStart() {
  Transform* body = BodyTransform();
  if (body && body->parent()) ActualParent = &body->parent()->gameObject();
  sortingDefaultOrder = Order();
  if (body) {
    body->gameObject().ForEachComponentInChildren<Collider2D>(
        [&](Collider2D& c) {
          if (c.gameObject().CompareTag(kSocketTag)) jointSockets.emplace_back(&c);
        },
        true);
  }
  HideBall();
}

void Draggable::OnDestroy() {
  Remove(connectedDraggables(), this);
}

void Draggable::HideBall() {
  // A part of an assembled object keeps its ball object active and its sockets enabled; just the
  // ball's own collider goes off.
  if (PartOfAssembledObject) {
    if (ball) {
      if (auto* c = ball->GetComponent<Collider2D>()) c->SetEnabled(false);
    }
    return;
  }
  if (ball) ball->gameObject().SetActive(false);
  for (auto& socket : jointSockets) {
    if (socket) socket->SetEnabled(false);
  }
}

void Draggable::ShowBall() {
  if (ball) ball->gameObject().SetActive(true);
  for (auto& socket : jointSockets) {
    if (socket) socket->SetEnabled(true);
  }
}

// Uses the depth stored in screenPoint at pointer down, so the pointer is projected onto the plane
// the part was grabbed in. Without a camera the event's own world position is used.
Vector3 Draggable::PointerWorld(const PointerEvent& e) const {
  Camera* camera = Camera::main();
  if (!camera) return e.worldPosition;
  return camera->ScreenToWorldPoint({e.position.x, e.position.y, screenPoint.z});
}

void Draggable::OnPointerDown(const PointerEvent& e) {
  if (!CanDrag) return;
  // This has to precede PropagateGrab, because FinishReturn puts the default draw order back and
  // would undo the drag order.
  StopReturnRoutine();
  isDragging = true;
  if (ball) ball->UseDraggableHover = true;
  ShowBall();
  // Runs before Disconnect, which empties rootDraggable when this part is the root; after that the
  // children could no longer be reported to the manager.
  PropagateGrab();
  if (isConnected_) {
    // The parent must drop this part before Disconnect clears parentDraggable, or the parent's
    // list would keep a child that has left.
    if (useOldSystems && parentDraggable) parentDraggable->RemoveChild(this);
    if (dropArea) {
      dropArea->RegisterDetachment(this);
      dropArea = nullptr;
    }
    Disconnect(true);
  } else {
    PlaySound(sfx_UI_Button_Click);
  }
  // The body, not the handle, is what follows the finger, so the offset is taken from it.
  Vector3 at =
      rbody ? Vector3(rbody->position(), BodyTransform()->position().z) : Trans().position();
  // The depth must be stored before the offset is taken, since PointerWorld reads screenPoint.z.
  if (Camera* camera = Camera::main()) screenPoint = camera->WorldToScreenPoint(at);
  offset = at - PointerWorld(e);
  OnClickEvent.Invoke();
}

void Draggable::OnPointerDrag(const PointerEvent& e) {
  if (!CanDrag || isConnected_ || !rbody) return;
  Vector3 to = PointerWorld(e) + offset;
  rbody->MovePosition(XY(to));
}

bool Draggable::Joinable() const {
  return ball && ball->IsJoinable();
}

void Draggable::OnPointerUp(const PointerEvent&) {
  if (!CanDrag || !isDragging) return;
  isDragging = false;
  // Whether the part joins is settled at release, from what the ball reports at that moment.
  if (ball) isConnected_ = isConnected_ || ball->IsJoinable();
  if (isConnected_) {
    Join();
    return;
  }
  if (ball && dropArea) {
    dropArea->RegisterDetachment(this);
    dropArea = nullptr;
  }
  PlaySound(sfx_UI_Button_Declick);
  PropagateDrop();
  // Comes after PropagateDrop, whose default draw order would otherwise overwrite the cancel order
  // that Return sets.
  TriggerReturn(false);
  OnReleaseEvent.Invoke();
}

// The steps build on each other. HangOn sets the parent link that PropagateJoin reads through
// BigParent, and CheckHeight comes after the snap because it tests final positions. Decals stick
// where they were dropped, while other parts are moved onto the socket.
void Draggable::Join() {
  ball->UseDraggableHover = false;
  GameObject* target = ball->GetClosestJoinableObject();
  dropArea = target ? target->GetComponent<DropAreaTrigger>() : nullptr;
  if (dropArea) dropArea->AttachDraggable(this);
  if (useOldSystems && target) HangOn(*target);
  isSocketed = !ball->IsDecal;
  if (ball->IsDecal) {
    PlaySound(sfx_UI_Assembly_Stick);
  } else if (target) {
    SnapToSocket(*target);
  }
  OnAttachEvent.Invoke();
  SetConnectedSorting();
  if (useOldSystems && HJoint()) HJoint()->SetAutoConfigureConnectedAnchor(false);
  if (rbody) rbody->SetBodyType(RigidbodyType2D::Dynamic);
  PropagateJoin();
  if (useOldSystems) CheckHeight();
  OnReleaseEvent.Invoke();
}

void Draggable::HangOn(GameObject& target) {
  // A target carrying a ScrewdriverManager is the base, so the part hung on it becomes the root of
  // the tree.
  if (auto* manager = target.GetComponent<ScrewdriverManager>()) {
    sDM_ = manager;
    rootDraggable = this;
    manager->DraggableAttached(this, false);
    Log::Info("initial hook!");
  }
  Draggable* parent = nullptr;
  if (Transform* up = target.transform().parent())
    parent = up->gameObject().GetComponentInChildren<Draggable>();
  if (parent) {
    // AddChild goes first: if the parent was itself hanging on this part, it disconnects there,
    // and AddParent then removes it from this part's children. A loop of two parts is broken this
    // way.
    parent->AddChild(this);
    AddParent(parent);
  }
  socket_ = &target;
  if (HingeJoint2D* joint = HJoint()) {
    // A socket without a body of its own hangs the part on its carrier's body, at the socket.
    Rigidbody2D* body = target.GetComponent<Rigidbody2D>();
    Vector2 connectedAnchor{0, 0};
    // With a body on the socket itself the anchor stays at that body's origin. Otherwise the
    // socket's world position is converted into the carrier body's local space.
    if (!body) {
      if (auto* c = target.GetComponent<Collider2D>()) body = c->attachedRigidbody();
      if (body)
        connectedAnchor =
            XY(body->transform().InverseTransformPoint(target.transform().position()));
    }
    joint->SetConnectedBody(body);
    joint->SetAnchor(XY(ball->transform().localPosition()));
    joint->SetConnectedAnchor(connectedAnchor);
  }
  // The root reported itself above and has sDM_ set, so this reports just parts further down, and
  // only once their chain of parents reaches the base.
  if (rootDraggable && !sDM_ && IsAttachedToRoot() && rootDraggable->sDM())
    rootDraggable->sDM()->DraggableAttached(this, true);
}

void Draggable::SnapToSocket(GameObject& target) {
  Transform* body = BodyTransform();
  if (body) {
    // Moves the body by the gap between ball and socket, so the ball and not the body's origin
    // lands there. With the ball at (1, 2) pointing up, the socket at (1.3, 2.5) and the body at
    // (1, 3), the shift is (0.3, 0.54) and the body goes to (1.3, 3.54). Its z is kept.
    Vector3 shift = target.transform().position() - ball->transform().position() +
                    kSocketLift * ball->transform().up();
    Vector3 p = body->position() + Vector3(shift.x, shift.y, 0);
    body->SetPosition(p);
    // The physics body gets the same position as the transform, so the two agree at once.
    if (rbody) rbody->SetPosition(XY(p));
  }
  if (speak_Assembly_Attach) {
    if (AudioManager* audio = AudioManager::Instance())
      audio->PlaySpeak(speak_Assembly_Attach.get(), 1, 1);
  }
  PlaySound(sfx_UI_Assembly_Attach);
}

// Frees this part alone: its children stay linked, and its entry in the parent's list stays too,
// so callers that need that entry gone call RemoveChild first.
void Draggable::Disconnect(bool sfx) {
  isConnected_ = false;
  if (rbody) {
    rbody->SetBodyType(RigidbodyType2D::Kinematic);
    rbody->SetVelocity({0, 0});
    rbody->SetAngularVelocity(0);
  }
  if (useOldSystems) {
    if (ScrewdriverManager* manager = sDM_.get()) {
      // Cleared before the manager is called, so anything that reads sDM() during the call finds
      // the part already free.
      sDM_ = nullptr;
      manager->Disconnect(this, false);
      if (rootDraggable.get() == this) rootDraggable = nullptr;
    }
    if (HingeJoint2D* joint = HJoint()) {
      joint->SetConnectedBody(nullptr);
      joint->SetAutoConfigureConnectedAnchor(true);
    }
    // For the root itself this does nothing, as rootDraggable is empty or has no manager by now.
    // Other parts are reported to the root's manager.
    if (rootDraggable && rootDraggable->sDM()) rootDraggable->sDM()->Disconnect(this, true);
    parentDraggable = nullptr;
    socket_ = nullptr;
  }
  if (isSocketed && ball) ball->isAttachable = true;
  // isSocketed still tells how the part was last joined, as it is set in Join and not cleared
  // here.
  if (sfx) PlaySound(isSocketed ? sfx_UI_Assembly_Detach : sfx_UI_Assembly_Unstick);
}

void Draggable::AddChild(Draggable* child) {
  if (!child || child == this || Contains(childDraggables, child)) return;
  childDraggables.emplace_back(child);
  // The new child is the part this one hangs on, so this part lets go and flies home instead of
  // closing a loop.
  if (child == parentDraggable.get()) {
    Disconnect(false);
    TriggerReturn(false);
  }
}

void Draggable::RemoveChild(Draggable* child) {
  Remove(childDraggables, child);
}

void Draggable::AddParent(Draggable* parent) {
  Remove(childDraggables, parent);
  if (parent != this) parentDraggable = parent;
}

// Appends to the list without clearing it and leaves this part out. Direct children come before
// deeper ones: with children A and B, and C under A, the result is A, B, C.
void Draggable::GetDeepChildren(std::vector<Draggable*>& list) {
  for (auto& child : childDraggables) {
    if (child) list.push_back(child.get());
  }
  for (auto& child : std::vector<Ref<Draggable>>(childDraggables)) {
    if (child) child->GetDeepChildren(list);
  }
}

// Looks at the ancestors only, not at the part's own manager. The step limit ends the walk if the
// parent links form a longer loop; a part that is its own parent stops it at once.
bool Draggable::IsAttachedToRoot() {
  Draggable* part = parentDraggable.get();
  for (int step = 0; step < kMaxParentSteps; ++step) {
    if (!part) return false;
    if (part->sDM()) return true;
    Draggable* next = part->parentDraggable.get();
    if (!next || next == part) return false;
    part = next;
  }
  Log::Warning("IsAttachedToRoot loop error: Exeeding max iterations for: " + PartName());
  return false;
}

void Draggable::CheckHeight() {
  if (!detachIfBelowScreenBottom || !ball) return;
  std::vector<Draggable*> list;
  GetDeepChildren(list);
  // This part goes last, so the parts hanging on it are tested first and a low one can fall while
  // this one stays.
  list.push_back(this);
  for (Draggable* part : list) {
    if (!part->ball || part->ball->transform().position().y >= screenBottomY) continue;
    if (part->parentDraggable) part->parentDraggable->RemoveChild(part);
    part->PropagateDisc();
    // One detachment per call is enough: PropagateDisc takes everything below that part along, so
    // the collected list no longer matches the tree.
    return;
  }
}

// isBig_ keeps the multiplication and the division in ScaleDown paired however often either is
// called. With a factor of 1.5, a scale of 2 becomes 3 and then 2 again, provided scaleFacor does
// not change in between.
void Draggable::ScaleUp() {
  if (isBig_ || !BodyTransform()) return;
  BodyTransform()->SetLocalScale(BodyTransform()->localScale() * scaleFacor);
  isBig_ = true;
}

void Draggable::ScaleDown() {
  if (!isBig_ || !BodyTransform()) return;
  BodyTransform()->SetLocalScale(BodyTransform()->localScale() / scaleFacor);
  isBig_ = false;
}

// Tells whether a joined part keeps its enlarged size: a connected part with no parent does, and
// others follow their parent. PropagateJoin settles a parent before its children, so the answer is
// current at each level.
bool Draggable::BigParent() const {
  if (!useOldSystems) return false;
  if (isConnected_ && !parentDraggable) return true;
  return parentDraggable && parentDraggable->IsBig();
}

void Draggable::PropagateGrab() {
  // Adding nestedSorting keeps the order inside a grabbed group: with a drag order of 100, parts
  // nested at 2 and 3 get 102 and 103.
  SetOrder(nestedSorting + sortingDragOrder);
  ScaleUp();
  if (!useOldSystems) return;
  for (auto& child : std::vector<Ref<Draggable>>(childDraggables)) {
    if (!child) continue;
    // The child is reported as gone, yet its link to this part stays, so PropagateJoin can report
    // it again when the group is rejoined.
    if (rootDraggable && rootDraggable->sDM()) rootDraggable->sDM()->Disconnect(child.get(), true);
    child->PropagateGrab();
  }
}

void Draggable::PropagateJoin() {
  Log::Info("PropagateJoin");
  if (!BigParent()) ScaleDown();
  if (!useOldSystems) return;
  // Walks a copy, so a call further down that edits this part's children cannot invalidate the
  // loop.
  for (auto& child : std::vector<Ref<Draggable>>(childDraggables)) {
    if (!child) continue;
    if (rootDraggable && rootDraggable->sDM() && child->IsAttachedToRoot())
      rootDraggable->sDM()->DraggableAttached(child.get(), true);
    child->PropagateJoin();
  }
}

void Draggable::PropagateDrop() {
  Log::Info("PropagateDrop");
  SetOrder(nestedSorting + sortingDefaultOrder);
  ScaleDown();
  if (!useOldSystems) return;
  for (auto& child : std::vector<Ref<Draggable>>(childDraggables)) {
    if (child) child->PropagateDrop();
  }
}

// Takes the tree below this part fully apart, sending connected parts home one by one. Return also
// calls it on arrival, so a part that gets home sheds whatever still hangs on it.
void Draggable::PropagateDisc() {
  if (isConnected_) {
    Disconnect(false);
    TriggerReturn(false);
  }
  if (!useOldSystems) return;
  for (auto& child : std::vector<Ref<Draggable>>(childDraggables)) {
    if (!child) continue;
    if (rootDraggable && rootDraggable->sDM()) rootDraggable->sDM()->Disconnect(child.get(), true);
    child->PropagateDisc();
  }
  childDraggables.clear();
}

void Draggable::SetConnectedSorting() {
  auto& list = connectedDraggables();
  if (!Contains(list, this)) list.emplace_back(this);
  // Empty references must go before the sort, whose comparison dereferences each entry. This part
  // survives the filter because Join runs only once isConnected_ is set.
  std::erase_if(list, [](const Ref<Draggable>& r) { return !r || !r->IsConnected(); });
  // The part just dropped still has its drag order, so with a high enough sortingDragOrder it
  // sorts last. Parts of equal order keep their earlier sequence.
  std::stable_sort(list.begin(), list.end(), [](const Ref<Draggable>& a, const Ref<Draggable>& b) {
    return a->Order() < b->Order();
  });
  for (size_t k = 0; k < list.size(); ++k) {
    Draggable& part = *list[k];
    part.nestedSorting = static_cast<int>(k);
    part.SetOrder(sortingDefaultOrder + static_cast<int>(k));
    if (Transform* body = part.BodyTransform()) {
      Vector3 p = body->position();
      // Depth follows the same sequence in tiny steps: index 5 gives a z of -0.001.
      body->SetPosition({p.x, p.y, -static_cast<float>(k) / 5000.0f});
    }
  }
}

void Draggable::SetInactive() {
  CanDrag = false;
  // Stopping the routines directly skips FinishReturn, so isMoving is reset by hand; otherwise
  // OnUpdate would treat the part as still in flight.
  StopAllRoutines();
  isMoving = false;
}

bool Draggable::IsActiveAndReadyForHint() {
  return CanDrag && !isDragging && !IsInPile && !isMoving && !isConnected_;
}

void Draggable::StopReturnRoutine() {
  if (!IsRoutineRunning(returnRoutine)) return;
  StopRoutine(returnRoutine);
  // A stopped routine never reaches its own last line, so the clean-up is done here. With no
  // routine running nothing is touched, and the draw order stays as it is.
  FinishReturn();
}

void Draggable::TriggerReturn(bool immediate) {
  StopReturnRoutine();
  if (!gameObject().activeInHierarchy()) return;
  returnRoutine = StartRoutine(Return(immediate));
}

// A part in the pile heads for the Pile above it in the hierarchy. If there is none it falls back
// to ActualParent, and then to its own position.
Vector3 Draggable::ReturnTarget() const {
  if (IsInPile) {
    if (Pile* pile = gameObject().GetComponentInParent<Pile>(true))
      return pile->transform().position();
  }
  return ActualParent ? ActualParent->transform().position() : transform().position();
}

Routine Draggable::Return(bool immediate) {
  if (!useOldSystems) SetOrder(sortingCancelOrder);
  HideBall();
  isMoving = true;
  Vector3 target = ReturnTarget();
  float speed = kReturnSpeed;
  Transform* body = BodyTransform();
  // Rotation per unit of distance from the parent, so the part straightens as it nears home: 90
  // degrees at distance 3 gives 30 per unit, hence 30 degrees at distance 1. The floor of 0.01
  // prevents a division by zero.
  float ratio =
      rbody && body ? rbody->rotation() / std::max(glm::length(body->localPosition()), 0.01f) : 0;
  co_await wait::Seconds(kReturnDelay);
  bool first = true;
  while (rbody && body) {
    Vector2 at = rbody->position();
    Vector2 to2 = XY(target);
    bool arrived = glm::dot(at - to2, at - to2) < kArrivedSquared;
    // The first pass skips this test, so even an immediate return makes one step, with any forced
    // target applied, and jumps home on the next pass.
    if (!first && (arrived || immediate)) {
      rbody->SetPosition(to2);
      rbody->SetRotation(0);
      PlaySound(sfx_UI_Assembly_Return);
      PropagateDisc();
      break;
    }
    // A part that was joined or grabbed meanwhile must not be pulled home any further.
    if (!first && (isConnected_ || isDragging)) break;
    first = false;
    if (forceInPile) {
      // Set before ReturnTarget is asked again, since that picks the pile only when IsInPile is
      // true.
      IsInPile = true;
      target = ReturnTarget();
      speed += kPileSpeedBonus;
    }
    // Tested after the pile, so the start position wins when both are forced.
    if (forceInStartPosition && ActualParent) target = ActualParent->transform().position();
    to2 = XY(target);
    Vector2 step = to2 - at;
    // Limits the move so that it cannot overshoot: at speed 3.5 and a frame of 0.02 seconds the
    // limit is 0.07, and a gap of 0.7 is scaled by 0.1. A zero gap skips the division.
    float maxStep = speed * Time::deltaTime();
    float length = glm::length(step);
    if (length > maxStep) step *= maxStep / length;
    rbody->SetPosition(at + step);
    rbody->SetRotation(ratio * glm::length(body->localPosition()));
    speed = std::min(speed + kReturnAcceleration * Time::deltaTime(), kMaxReturnSpeed);
    co_await wait::NextFrame();
  }
  FinishReturn();
}

// Shared ending for flights that finish and flights that are cut short. forceInPile is left set
// here; OnUpdate clears it once the part rests in the pile.
void Draggable::FinishReturn() {
  isMoving = false;
  forceInStartPosition = false;
  SetOrder(sortingDefaultOrder);
  if (IsInPile && rbody && ActualParent)
    rbody->SetPosition(XY(ActualParent->transform().position()));
}

void Draggable::OnUpdate() {
  // Checked before the pile test, which returns early for connected parts and would hide a break.
  if (isConnected_ && HJoint() && HJoint()->isBroken()) BreakOff();
  if (!IsInPile || isConnected_ || isDragging || isMoving) return;
  IsLateInPile = true;
  forceInPile = false;
  // A part at rest in the pile is put away by switching off its home object.
  if (ActualParent) ActualParent->SetActive(false);
}

// A part pulled off its socket harder than the joint holds falls off with what hangs on it.
void Draggable::BreakOff() {
  Log::Info(PartName() + " broke off its socket");
  // The joint is replaced first because PropagateDisc reaches Disconnect, which must reset the new
  // joint and not the broken one.
  ReplaceBrokenJoint();
  if (parentDraggable) parentDraggable->RemoveChild(this);
  PropagateDisc();
}

// The broken joint goes at the end of the frame; the part needs one to join again.
void Draggable::ReplaceBrokenJoint() {
  HingeJoint2D* broken = HJoint();
  auto& fresh = rbody->gameObject().AddComponent<HingeJoint2D>();
  // The break limits are copied, so the part holds as firmly after rejoining as before.
  fresh.SetBreakForce(broken->breakForce());
  fresh.SetBreakTorque(broken->breakTorque());
  hJoint_ = &fresh;
}

}  // namespace velbrook::hoistling
