#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Ref.h"
#include "game/core/HintObject.h"

namespace velbrook::hoistling {

class AssemblyManager;
class Draggable;
class DraggableTrigger;
class FixManager;
class LocalizedSoundBase;
class ScrewdriverAuto;

// Sits on a robot's base: keeps every part hanging on it and the joint balls still to screw.
class ScrewdriverManager : public HintObject {
 public:
  engine::Ref<AssemblyManager> aM;
  engine::Ref<FixManager> fM;
  engine::Ref<ScrewdriverAuto> sDA;
  std::shared_ptr<LocalizedSoundBase> screwedInReaction;
  std::shared_ptr<LocalizedSoundBase> screwingDone;
  engine::Ref<Draggable> attachedDraggable;
  std::vector<engine::Ref<Draggable>> attachedDraggables;
  std::vector<engine::Ref<DraggableTrigger>> screws;
  int totalScrews = 0;
  float nextReactionSpeakTime = 0;

  void DraggableAttached(Draggable* part, bool isChild);
  void CheckAttachments();
  void Disconnect(Draggable* part, bool isChild);
  // Null with a warning when no part hangs on the base.
  std::unique_ptr<std::vector<Draggable*>> GetAllAttachedDraggables();
  void StartScrewTime();
  void ScrewScrewedIn(DraggableTrigger* ball);
  void StopScrewingAround();
  void HintActiveScrews();
  bool IsActiveAndReadyForHint() override { return !attachedDraggable; }

  static void Describe(engine::TypeDescriber<ScrewdriverManager>& d);

 private:
  void Speak(const std::shared_ptr<LocalizedSoundBase>& lines);
};

}  // namespace velbrook::hoistling
