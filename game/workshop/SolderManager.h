/*
 * Declares the manager that the solder spots report to, with the events and voice lines for its
 * progress. The order of soldering is free because only a count is kept, not which spot came when.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class AssemblyManager;
class DropAreaTrigger;
class LocalizedSoundBase;
class Solder;
class SolderArea;

// Counts the solder spots done, in any order, and ends the tool stage with the last.
class SolderManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<SolderArea>> solderAreas;
  engine::Ref<Solder> solder;
  engine::Ref<AssemblyManager> assemblyManager;
  std::vector<engine::Ref<DropAreaTrigger>> dropAreaTriggers;
  engine::Event<> OnFirstSolder;
  engine::Event<> OnAllSolderen;
  std::shared_ptr<LocalizedSoundBase> solderReaction;
  std::shared_ptr<LocalizedSoundBase> solderAllDone;
  // Goes up by one per report, with no check for repeats, so each area must report once.
  int counter = 0;

  void OnStart() override;
  void ActivateNextSolderArea();
  // Same counting step under another name; calling both for one spot would count it twice.
  void SolderAreaDone() { ActivateNextSolderArea(); }
  void AllSolderingDone();
  void HintFreeSolderAreas();

  static void Describe(engine::TypeDescriber<SolderManager>& d);

 private:
  void Speak(const std::shared_ptr<LocalizedSoundBase>& line);
};

}  // namespace velbrook::hoistling
