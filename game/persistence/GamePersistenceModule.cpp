/*
 * Registers the progress and preferences managers with the engine's registrar, so that it knows
 * both types.
 */
#include "game/persistence/GamePersistenceModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/persistence/GameProgressManager.h"
#include "game/persistence/PrefsManager.h"

namespace velbrook::hoistling {

void RegisterGamePersistenceModule(::velbrook::engine::Registrar& r) {
  r.Type<GameProgressManager>();
  r.Type<PrefsManager>();
}

}  // namespace velbrook::hoistling
