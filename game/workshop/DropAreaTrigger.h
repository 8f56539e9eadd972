#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class Draggable;
class FixManager;
class HintActionBase;

// An area parts are dropped into; without `multiConnectMode` it holds one part at a time.
class DropAreaTrigger : public engine::Behaviour {
 public:
  bool multiConnectMode = false;
  engine::Ref<FixManager> fixManager;
  engine::Ref<HintActionBase> hintEffect;
  bool HasAttachment = false;
  bool isActivated = false;
  std::vector<engine::Ref<Draggable>> CurrentDraggables;

  void AttachDraggable(Draggable* part);
  void RegisterDetachment(Draggable* part);
  void DetachAttachedDraggables();
  void FixItemInZone();
  void Activate();
  void OnPointerDown(const engine::PointerEvent& e) override;

  static void Describe(engine::TypeDescriber<DropAreaTrigger>& d);

 private:
  void FireActivateEvents();
};

}  // namespace velbrook::hoistling
