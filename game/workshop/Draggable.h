#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/core/HintObject.h"

namespace velbrook::engine {
class Collider2D;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
class SortingGroup;
class SpriteRenderer;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class DraggableTrigger;
class DropAreaTrigger;
class LocalizedSoundBase;
class SFXSoundList;
class ScrewdriverManager;

// A workshop part the player drags out of a pile and joins to a socket, a surface or a drop
// area. With `useOldSystems` the parts form a tree of hinge joints hanging from a base (robots);
// otherwise each part registers with the drop area it lands in.
class Draggable : public HintObject {
 public:
  engine::Ref<engine::Rigidbody2D> rbody;
  engine::Ref<DraggableTrigger> ball;
  bool CanDrag = true;
  engine::Ref<engine::GameObject> ActualParent;
  float scaleFacor = 1.5f;
  bool IsInPile = false;
  bool IsLateInPile = false;
  bool isMoving = false;
  bool forceInPile = false;
  bool forceInStartPosition = false;
  bool detachIfBelowScreenBottom = false;
  float screenBottomY = 0;
  engine::Ref<engine::SortingGroup> sortingGroup;
  int sortingDefaultOrder = 0;
  int sortingDragOrder = 0;
  int sortingCancelOrder = 0;
  int nestedSorting = 0;
  std::shared_ptr<SFXSoundList> sfx_UI_Button_Click;
  std::shared_ptr<SFXSoundList> sfx_UI_Button_Declick;
  std::shared_ptr<SFXSoundList> sfx_UI_Assembly_Attach;
  std::shared_ptr<SFXSoundList> sfx_UI_Assembly_Detach;
  std::shared_ptr<SFXSoundList> sfx_UI_Assembly_Stick;
  std::shared_ptr<SFXSoundList> sfx_UI_Assembly_Unstick;
  std::shared_ptr<SFXSoundList> sfx_UI_Assembly_Return;
  std::shared_ptr<LocalizedSoundBase> speak_Assembly_Attach;
  engine::Event<> OnClickEvent;
  engine::Event<> OnReleaseEvent;
  engine::Event<> OnAttachEvent;
  engine::Event<> OnActivateEvent;
  bool isSticker = false;
  bool PartOfAssembledObject = false;
  bool useOldSystems = false;
  std::vector<engine::Ref<Draggable>> childDraggables;
  engine::Ref<Draggable> parentDraggable;
  engine::Ref<engine::SpriteRenderer> imageGFX;
  engine::Ref<DropAreaTrigger> dropArea;
  engine::Vector3 screenPoint{0, 0, 0};
  engine::Vector3 offset{0, 0, 0};
  bool isDragging = false;
  bool isSocketed = false;
  engine::RoutineHandle returnRoutine;
  std::vector<engine::Ref<engine::Collider2D>> jointSockets;

  // Joined parts in draw order, and the part joined to the base. They live as long as the
  // parts do: a destroyed part leaves the list and the root reads as empty, so a second visit
  // of a workshop starts clean.
  static std::vector<engine::Ref<Draggable>>& connectedDraggables();
  static engine::Ref<Draggable> rootDraggable;

  bool IsConnected() const { return isConnected_; }
  void SetIsConnected(bool connected) { isConnected_ = connected; }
  bool IsBig() const { return isBig_; }
  engine::HingeJoint2D* HJoint();
  engine::Transform& Trans() { return transform(); }
  ScrewdriverManager* sDM() const { return sDM_.get(); }
  void SetSDM(ScrewdriverManager* manager);
  // Socket-tree mode: the socket object this part hangs on, which may share its carrier's body.
  engine::GameObject* connectedSocket() const { return socket_.get(); }

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  void Disconnect(bool sfx);
  void TriggerReturn(bool immediate);
  void ForceReturnToTrigger(bool immediate) { TriggerReturn(immediate); }
  void StopReturnRoutine();
  void PropagateGrab();
  void PropagateDrop();
  void PropagateJoin();
  void PropagateDisc();
  void ScaleUp();
  void ScaleDown();
  bool BigParent() const;
  void AddChild(Draggable* child);
  void RemoveChild(Draggable* child);
  void AddParent(Draggable* parent);
  void GetDeepChildren(std::vector<Draggable*>& list);
  void CheckHeight();
  bool IsAttachedToRoot();
  void ShowBall();
  void HideBall();
  void SetConnectedSorting();
  void SetActive() { CanDrag = true; }
  void SetInactive();
  bool IsActiveAndReadyForHint() override;

  static void Describe(engine::TypeDescriber<Draggable>& d);

 private:
  engine::Routine Return(bool immediate);
  void Join();
  void SnapToSocket(engine::GameObject& target);
  void HangOn(engine::GameObject& target);
  void FinishReturn();
  std::string PartName() const;
  void BreakOff();
  void ReplaceBrokenJoint();
  bool Joinable() const;
  void PlaySound(const std::shared_ptr<SFXSoundList>& list) const;
  engine::Vector3 ReturnTarget() const;
  engine::Vector3 PointerWorld(const engine::PointerEvent& e) const;
  engine::Transform* BodyTransform() const;
  void SetOrder(int order);
  int Order() const;

  bool isConnected_ = false;
  bool isBig_ = false;
  engine::Ref<ScrewdriverManager> sDM_;
  engine::Ref<engine::HingeJoint2D> hJoint_;
  engine::Ref<engine::GameObject> socket_;
};

}  // namespace velbrook::hoistling
