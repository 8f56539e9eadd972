/*
 * Lists the progress types with the engine's registrar; ProgressionStep is the plain data that
 * LevelProgressManager keeps in its list of steps.
 */
#include "game/progress/GameProgressModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/progress/EnterProgressTrigger.h"
#include "game/progress/LevelProgressManager.h"
#include "game/progress/SimpleProgressTrigger.h"

namespace velbrook::hoistling {

void RegisterGameProgressModule(::velbrook::engine::Registrar& r) {
  r.Type<EnterProgressTrigger>();
  r.Type<ProgressionStep>();
  r.Type<LevelProgressManager>();
  r.Type<SimpleProgressTrigger>();
}

}  // namespace velbrook::hoistling
