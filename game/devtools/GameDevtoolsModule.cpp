/*
 * Registers the developer components with the engine's registrar; a new one needs its own line in
 * the function.
 */
#include "game/devtools/GameDevtoolsModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/devtools/DeveloperPanel.h"
#include "game/devtools/KeyEvents.h"
#include "game/devtools/ThrowMark.h"

namespace velbrook::hoistling {

void RegisterGameDevtoolsModule(::velbrook::engine::Registrar& r) {
  r.Type<DeveloperPanel>();
  r.Type<KeyEvents>();
  r.Type<ThrowMark>();
}

}  // namespace velbrook::hoistling
