/*
 * Gathers the nails of the parts in the drop area and counts them off until none is left.
 * StartHammerTime fills the list and gives each nail this manager; the nails then call back
 * through MoveToChoosenNail or HammeredInAuto. When HammeredIn or HammeredInAuto finds the list
 * empty, it speaks the closing line, hides both hammers and starts the finish stage of the
 * assembly.
 */
#include "game/workshop/HammerManager.h"

#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/workshop/AssemblyManager.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DraggableHoverEffect.h"
#include "game/workshop/DraggableTrigger.h"
#include "game/workshop/DropAreaTrigger.h"
#include "game/workshop/Hammer.h"
#include "game/workshop/HammerAuto.h"
#include "game/workshop/HammerNail.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Shortest time between two reaction lines in HammeredInAuto, measured on the Time::time clock.
constexpr float kReactionPause = 2;

// The nail is looked for on the first child of the part's ball only. A part without a ball, or
// whose ball has no child, gives null and is skipped by StartHammerTime.
HammerNail* NailOf(Draggable& part) {
  if (!part.ball || part.ball->transform().childCount() == 0) return nullptr;
  return part.ball->transform().GetChild(0)->gameObject().GetComponent<HammerNail>();
}
}  // namespace

void HammerManager::Describe(TypeDescriber<HammerManager>& d) {
  d.Base<Behaviour>()
      .Field("hammer", &HammerManager::hammer)
      .Field("hammerAuto", &HammerManager::hammerAuto)
      .Field("assemblyManager", &HammerManager::assemblyManager)
      .Field("dropAreaTrigger", &HammerManager::dropAreaTrigger)
      .Field("hammeredInReaction", &HammerManager::hammeredInReaction)
      .Field("hammeringDone", &HammerManager::hammeringDone)
      .Method("StartHammerTime", &HammerManager::StartHammerTime)
      .Method("StopHammerTime", &HammerManager::StopHammerTime)
      .Method("HintActiveNails", &HammerManager::HintActiveNails);
}

void HammerManager::StartHammerTime() {
  if (!dropAreaTrigger) return;
  for (auto& part : dropAreaTrigger->CurrentDraggables) {
    HammerNail* nail = part ? NailOf(*part) : nullptr;
    if (!nail) continue;
    hammerNails.emplace_back(nail);
    nail->Init(this);
  }
}

void HammerManager::MoveToChoosenNail(HammerNail* nail) {
  // The chosen nail leaves the list before any blow falls, which is why HammeredIn has no nail to
  // remove. Dropping the null entries here also lets the next loop use each entry unchecked. Of
  // three nails, the two not chosen are made unchoosable.
  std::erase_if(hammerNails, [&](const Ref<HammerNail>& n) { return !n || n.get() == nail; });
  for (auto& other : hammerNails) other->SetUnchoosable();
  if (hammer) hammer->MoveToNail(nail);
}

void HammerManager::HammeredIn() {
  // Only entries whose nail is gone are dropped here; the nail just driven in was taken off when
  // it was chosen.
  std::erase_if(hammerNails, [](const Ref<HammerNail>& n) { return !n; });
  if (hammerNails.empty()) {
    Speak(hammeringDone);
    StopHammerTime();
    return;
  }
  Speak(hammeredInReaction);
  if (hammer) hammer->ReadyToMove();
}

// Nails struck by the automatic hammer or turned by the screwdriver were not chosen first, so the
// finished nail is taken off the list here.
void HammerManager::HammeredInAuto(HammerNail* nail) {
  std::erase_if(hammerNails, [&](const Ref<HammerNail>& n) { return !n || n.get() == nail; });
  // Tested before the pause below, so the closing line is not held back by a recent reaction.
  if (hammerNails.empty()) {
    Speak(hammeringDone);
    StopHammerTime();
    return;
  }
  // After a reaction at time 10 the next may come from 12 on: a nail finished at 11 is passed over
  // in silence, one finished at 12 is spoken to.
  if (Time::time() < nextReactionSpeakTime) return;
  Speak(hammeredInReaction);
  nextReactionSpeakTime = Time::time() + kReactionPause;
}

void HammerManager::StopHammerTime() {
  if (hammerAuto) hammerAuto->HideHammer();
  if (hammer) hammer->HideHammer();
  if (assemblyManager) assemblyManager->InitFinishStage();
}

void HammerManager::HintActiveNails() {
  for (auto& nail : hammerNails) {
    // Entries can turn null between two calls that clean the list, so each is checked here.
    if (nail && nail->nailEffect) nail->nailEffect->HoverShow();
  }
}

void HammerManager::Speak(const std::shared_ptr<LocalizedSoundBase>& line) {
  if (!line) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySpeak(line.get(), 1, 1);
}

}  // namespace velbrook::hoistling
