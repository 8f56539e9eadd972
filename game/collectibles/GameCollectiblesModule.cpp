#include "game/collectibles/GameCollectiblesModule.h"

#include "engine/core/Registrar.h"
#include "game/collectibles/CollectibleSaveHolder.h"

namespace velbrook::hoistling {

void RegisterGameCollectiblesModule(::velbrook::engine::Registrar& r) {
  r.Type<CollectibleSaveHolder>();
}

}  // namespace velbrook::hoistling
