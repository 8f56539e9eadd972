/*
 * Holds the one list of system factories, created on first use so that registrations made during
 * static initialisation find it in whatever order they run.
 */
#include "engine/core/EngineSystem.h"

namespace velbrook::engine {

std::vector<SystemFactory>& SystemRegistry::Factories() {
  static std::vector<SystemFactory> factories;
  return factories;
}

bool SystemRegistry::Register(std::string name, int priority,
                              std::function<std::unique_ptr<EngineSystem>(Engine&)> make) {
  Factories().push_back({std::move(name), priority, std::move(make)});
  return true;
}

}  // namespace velbrook::engine
