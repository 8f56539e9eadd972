/*
 * Declares the link between hammers, nails and the finish of the assembly. The list hammerNails is
 * its main state: nails join it in StartHammerTime, leave it when chosen or driven in
 * automatically, and its running empty ends the hammering.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class AssemblyManager;
class DropAreaTrigger;
class Hammer;
class HammerAuto;
class HammerNail;
class LocalizedSoundBase;

// Keeps the nails of the parts in its drop area that are still to drive.
class HammerManager : public engine::Behaviour {
 public:
  engine::Ref<Hammer> hammer;
  engine::Ref<HammerAuto> hammerAuto;
  engine::Ref<AssemblyManager> assemblyManager;
  engine::Ref<DropAreaTrigger> dropAreaTrigger;
  std::shared_ptr<LocalizedSoundBase> hammeredInReaction;
  std::shared_ptr<LocalizedSoundBase> hammeringDone;
  // Entries may be null once a nail is gone, so check or erase them before use.
  std::vector<engine::Ref<HammerNail>> hammerNails;
  // HammeredInAuto speaks no reaction before this time; HammeredIn ignores it.
  float nextReactionSpeakTime = 0;

  void StartHammerTime();
  void StopHammerTime();
  void MoveToChoosenNail(HammerNail* nail);
  void HammeredIn();
  void HammeredInAuto(HammerNail* nail);
  void HintActiveNails();

  static void Describe(engine::TypeDescriber<HammerManager>& d);

 private:
  void Speak(const std::shared_ptr<LocalizedSoundBase>& line);
};

}  // namespace velbrook::hoistling
