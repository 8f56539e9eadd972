/*
 * Offers two test operations to reflection under their method names. Both fetch the collectible
 * controller at the moment of the call and do without it when there is none.
 */
#include "game/devtools/DeveloperPanel.h"

#include "engine/core/reflection/Reflection.h"
#include "game/collectibles/CollectableController.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void DeveloperPanel::Describe(TypeDescriber<DeveloperPanel>& d) {
  d.Base<Behaviour>()
      .Method("ClearEverything", &DeveloperPanel::ClearEverything)
      .Method("UnlockAllCollectibles", &DeveloperPanel::UnlockAllCollectibles);
}

void DeveloperPanel::ClearEverything() {
  if (CollectableController* collectibles = CollectableController::Instance())
    collectibles->unlockCollectibles = false;
  // Stands outside the if, so progress is wiped even with no controller.
  GameProgressManager::ClearEverything();
}

void DeveloperPanel::UnlockAllCollectibles() {
  if (CollectableController* collectibles = CollectableController::Instance())
    collectibles->UnlockAllCollectibles();
}

}  // namespace velbrook::hoistling
