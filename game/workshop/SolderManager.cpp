/*
 * Counts finished solder spots and closes the soldering when the count reaches the size of
 * solderAreas. OnStart hands each area a pointer to this manager, and each area calls
 * ActivateNextSolderArea when it is done. Earlier spots get a reaction line, while the last one
 * leads to AllSolderingDone and the closing line.
 */
#include "game/workshop/SolderManager.h"

#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/workshop/AssemblyManager.h"
#include "game/workshop/DropAreaTrigger.h"
#include "game/workshop/Solder.h"
#include "game/workshop/SolderArea.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SolderManager::Describe(TypeDescriber<SolderManager>& d) {
  d.Base<Behaviour>()
      .Field("solderAreas", &SolderManager::solderAreas)
      .Field("solder", &SolderManager::solder)
      .Field("assemblyManager", &SolderManager::assemblyManager)
      .Field("dropAreaTriggers", &SolderManager::dropAreaTriggers)
      .Field("OnFirstSolder", &SolderManager::OnFirstSolder)
      .Field("OnAllSolderen", &SolderManager::OnAllSolderen)
      .Field("solderReaction", &SolderManager::solderReaction)
      .Field("solderAllDone", &SolderManager::solderAllDone)
      .Method("SolderAreaDone", &SolderManager::SolderAreaDone)
      .Method("HintFreeSolderAreas", &SolderManager::HintFreeSolderAreas);
}

void SolderManager::OnStart() {
  for (auto& area : solderAreas) {
    if (area) area->Init(this);
  }
}

// Activates no area; it only counts a finished one. With three areas, the first raises
// OnFirstSolder and a reaction, the second a reaction, and the third ends the soldering. With a
// single area OnFirstSolder does not fire, because the count is already full.
void SolderManager::ActivateNextSolderArea() {
  ++counter;
  if (counter < static_cast<int>(solderAreas.size())) {
    if (counter == 1) OnFirstSolder.Invoke();
    Speak(solderReaction);
    return;
  }
  AllSolderingDone();
  Speak(solderAllDone);
}

void SolderManager::AllSolderingDone() {
  OnAllSolderen.Invoke();
  if (assemblyManager) assemblyManager->InitFinishStage();
  if (solder) solder->HideSolder();
  for (auto& area : dropAreaTriggers) {
    if (area) area->Activate();
  }
}

void SolderManager::HintFreeSolderAreas() {
  for (auto& area : solderAreas) {
    // Finished areas are passed over, so hints point only to spots still open.
    if (area && !area->IsSolderDone) area->HintSolderArea();
  }
}

void SolderManager::Speak(const std::shared_ptr<LocalizedSoundBase>& line) {
  if (!line) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySpeak(line.get(), 1, 1);
}

}  // namespace velbrook::hoistling
