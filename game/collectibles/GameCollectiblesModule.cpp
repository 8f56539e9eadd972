/*
 * Hands the reflected types of the collectibles folder to the registrar in one call.
 */
#include "game/collectibles/GameCollectiblesModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/collectibles/AssetBundleLoader.h"
#include "game/collectibles/CollectableCelebration.h"
#include "game/collectibles/CollectableController.h"
#include "game/collectibles/CollectibleSaveHolder.h"
#include "game/collectibles/CollectiblesInfo.h"
#include "game/collectibles/LevelButtonMarshmallowCounter.h"
#include "game/collectibles/LevelCollectibleController.h"

namespace velbrook::hoistling {

void RegisterGameCollectiblesModule(::velbrook::engine::Registrar& r) {
  r.Type<AssetBundleLoader>();
  r.Type<CollectableCelebration>();
  r.Type<CollectableController>();
  // A plain record among the others, with no Base in its description. CollectibleSaveFile, which
  // loads and saves it, has just static functions and no Describe, and is not registered.
  r.Type<CollectibleSaveHolder>();
  r.Type<CollectiblesInfo>();
  r.Type<LevelButtonMarshmallowCounter>();
  r.Type<LevelCollectibleController>();
}

}  // namespace velbrook::hoistling
