/*
 * Gathers the registration functions of the game's folders into the one list that main passes to
 * App::Run.
 */
#include "game/GameModules.h"

#include "game/audio/GameAudioModule.h"
#include "game/collectibles/GameCollectiblesModule.h"
#include "game/core/GameCoreModule.h"
#include "game/crane/GameCraneModule.h"
#include "game/creations/GameCreationsModule.h"
#include "game/cutscenes/GameCutscenesModule.h"
#include "game/devtools/GameDevtoolsModule.h"
#include "game/hints/GameHintsModule.h"
#include "game/input/GameInputModule.h"
#include "game/levels/GameLevelsModule.h"
#include "game/menus/GameMenusModule.h"
#include "game/objects/GameObjectsModule.h"
#include "game/persistence/GamePersistenceModule.h"
#include "game/presentation/GamePresentationModule.h"
#include "game/progress/GameProgressModule.h"
#include "game/startup/GameStartupModule.h"
#include "game/workshop/GameWorkshopModule.h"

namespace velbrook::hoistling {

// Builds a new list on each call. The entries name the functions without calling them, so nothing
// is registered until the receiver of the list runs them. A new game folder needs both its include
// and its entry here, placed with regard to the order, since the list keeps it as written.
std::vector<::velbrook::engine::Module> GameModules() {
  return {
      RegisterGameCoreModule,        RegisterGameAudioModule,        RegisterGameInputModule,
      RegisterGamePersistenceModule, RegisterGamePresentationModule, RegisterGameLevelsModule,
      RegisterGameCraneModule,       RegisterGameCollectiblesModule, RegisterGameProgressModule,
      RegisterGameStartupModule,     RegisterGameObjectsModule,      RegisterGameHintsModule,
      RegisterGameMenusModule,       RegisterGameWorkshopModule,     RegisterGameCutscenesModule,
      RegisterGameCreationsModule,   RegisterGameDevtoolsModule,
  };
}

}  // namespace velbrook::hoistling
