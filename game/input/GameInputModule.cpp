#include "game/input/GameInputModule.h"

#include "engine/core/Registrar.h"
#include "game/input/InputManager.h"

namespace velbrook::hoistling {

void RegisterGameInputModule(::velbrook::engine::Registrar& r) {
  r.Type<InputManager>();
}

}  // namespace velbrook::hoistling
