#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class ActivationAreaTrigger;
class AssemblyManager;
class Draggable;
class DropAreaTrigger;
class ScrewdriverManager;

// Decides when enough parts are attached for the tool, and when the tool has fixed them all.
class FixManager : public engine::Behaviour {
 public:
  engine::Ref<AssemblyManager> assemblyManager;
  std::vector<engine::Ref<DropAreaTrigger>> DropAreas;
  std::vector<engine::Ref<ActivationAreaTrigger>> ActivationAreas;
  engine::Ref<ScrewdriverManager> sDM;
  engine::Event<> OnAttachment;
  engine::Event<> OnAllAttached;
  engine::Event<> OnDetachment;
  engine::Event<> OnAllDetached;
  engine::Event<> OnActivation;
  engine::Event<> OnAllActivated;

  void CheckAttachments();
  void CheckDetachment();
  void CheckActivations();
  void FixItemsInPlace();
  bool IsEverythingAttached() const;
  bool IsNumberAttached(int wanted) const;
  int GetAtachedObjectCount() const;
  void DetachObject(Draggable* part);
  bool ActivatedAll() const;
  bool ActivatedAllAttachments() const;
  void HintFreeDropAreas();
  void HintAttachedDraggables();

  static void Describe(engine::TypeDescriber<FixManager>& d);

 private:
  // The attaching goal; the same one decides showing and hiding the tool button.
  bool AttachGoalMet() const;
  int AttachedAreas() const;
  int ActivatedAreas() const;
};

}  // namespace velbrook::hoistling
