#pragma once

#include "engine/app/EngineModules.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "game/GameModules.h"

namespace velbrook::bench {

// A quiet headless engine running the whole game's modules, as every game benchmark starts one.
inline engine::EngineOptions HeadlessGame() {
  engine::Log::SetOutputEnabled(false);
  engine::EngineOptions options;
  options.modules = engine::EngineModules(hoistling::GameModules());
  options.headless = true;
  return options;
}

}  // namespace velbrook::bench
