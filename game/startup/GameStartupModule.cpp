/*
 * Registers the behaviours of the loading screen and the intro, making both types known to the
 * engine's registrar.
 */
#include "game/startup/GameStartupModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/startup/GameIntroManager.h"
#include "game/startup/LoadingSceneBehavior.h"

namespace velbrook::hoistling {

void RegisterGameStartupModule(::velbrook::engine::Registrar& r) {
  r.Type<GameIntroManager>();
  r.Type<LoadingSceneBehavior>();
}

}  // namespace velbrook::hoistling
