#include "game/persistence/GamePersistenceModule.h"

#include "engine/core/Registrar.h"
#include "game/persistence/EnterProgressTrigger.h"
#include "game/persistence/GameProgressManager.h"
#include "game/persistence/LevelProgressManager.h"
#include "game/persistence/PrefsManager.h"
#include "game/persistence/SimpleProgressTrigger.h"

namespace velbrook::hoistling {

void RegisterGamePersistenceModule(::velbrook::engine::Registrar& r) {
  r.Type<EnterProgressTrigger>();
  r.Type<GameProgressManager>();
  r.Type<ProgressionStep>();
  r.Type<LevelProgressManager>();
  r.Type<PrefsManager>();
  r.Type<SimpleProgressTrigger>();
}

}  // namespace velbrook::hoistling
