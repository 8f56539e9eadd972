/*
 * Hands the two component types of game/input to the registrar, which makes them known to the
 * engine.
 */
#include "game/input/GameInputModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/input/InputManager.h"
#include "game/input/SwitchControls.h"

namespace velbrook::hoistling {

void RegisterGameInputModule(::velbrook::engine::Registrar& r) {
  r.Type<InputManager>();
  r.Type<SwitchControls>();
}

}  // namespace velbrook::hoistling
