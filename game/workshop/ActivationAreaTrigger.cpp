/*
 * Counts physics stay calls while the tool touches the area, and activates the area once the count
 * passes a limit. Counting needs a part in the drop area and stops for good after activation.
 * StartActivation() makes neither check, so a direct call activates at once.
 */
#include "game/workshop/ActivationAreaTrigger.h"
#include "game/audio/SFXSoundList.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/workshop/DropAreaTrigger.h"
#include "game/workshop/FixManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ActivationAreaTrigger::Describe(TypeDescriber<ActivationAreaTrigger>& d) {
  d.Base<Behaviour>()
      .Field("fixManager", &ActivationAreaTrigger::fixManager)
      .Field("DropArea", &ActivationAreaTrigger::DropArea)
      .Field("ActivationTimer", &ActivationAreaTrigger::ActivationTimer)
      .Field("ActivationSound", &ActivationAreaTrigger::ActivationSound)
      .Field("ActivationImage", &ActivationAreaTrigger::ActivationImage)
      .Method("StartActivation", &ActivationAreaTrigger::StartActivation);
}

void ActivationAreaTrigger::OnTriggerStay(Collider2D& other) {
  if (hasActivation || !DropArea || !DropArea->HasAttachment) return;
  if (!other.gameObject().CompareTag("AssemblyActivator")) return;
  // The limit is ten calls per unit of ActivationTimer and must be exceeded: with the default 5 it
  // is 50, so the 51st call activates.
  if (++toolActivationCounter > ActivationTimer * 10) StartActivation();
}

void ActivationAreaTrigger::OnTriggerExit(Collider2D&) {
  toolActivationCounter = 0;
}

void ActivationAreaTrigger::StartActivation() {
  // Set before CheckActivations(), so the fix manager already finds this area activated.
  hasActivation = true;
  if (fixManager) fixManager->CheckActivations();
  if (ActivationImage) ActivationImage->SetActive(true);
  if (ActivationSound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(ActivationSound.get(), 1, 1);
  }
}

}  // namespace velbrook::hoistling
