/*
 * Hands over the registered system makers, ordered by priority.
 */
#include "engine/core/reflection/Registrar.h"

#include <algorithm>

namespace velbrook::engine {

std::vector<Registrar::SystemMaker> Registrar::TakeSystems() {
  std::vector<SystemMaker> systems = std::move(systems_);
  // A moved-from vector's contents are unspecified; clearing makes a second call return none.
  systems_.clear();
  std::stable_sort(systems.begin(), systems.end(),
                   [](const auto& a, const auto& b) { return a.priority < b.priority; });
  return systems;
}

}  // namespace velbrook::engine
