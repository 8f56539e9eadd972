/*
 * Fetches the set of menu hooks from the current engine's run state.
 */
#include "game/core/MenuHooks.h"

#include "engine/core/loop/Engine.h"

namespace velbrook::hoistling {

MenuHooks& MenuHooks::Get() {
  return engine::Engine::Current().RunState<MenuHooks>();
}

}  // namespace velbrook::hoistling
