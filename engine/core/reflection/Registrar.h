#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/loop/EngineSystem.h"
#include "engine/core/reflection/TypeRegistry.h"

namespace velbrook::engine {

class Engine;

// What a folder adds to an engine: the kinds that scene files and the validator find by name,
// and the systems that take part in every frame. Each folder has one registration function,
// and the host hands the engine the list of them in the order of the folders.
class Registrar {
 public:
  struct SystemMaker {
    int priority;
    std::function<std::unique_ptr<EngineSystem>(Engine&)> make;
  };

  // Findable under its class name; registering a kind twice is harmless.
  template <class T>
  void Type() {
    TypeRegistry::Instance().GetOrCreate<T>();
  }
  // Lower priorities run first in each phase; equal ones keep the order they were registered in.
  template <class T>
  void System(int priority) {
    systems_.push_back({priority, [](Engine& e) { return std::make_unique<T>(e); }});
  }

  // Sorted by priority, ties in order of registration.
  std::vector<SystemMaker> TakeSystems();

 private:
  std::vector<SystemMaker> systems_;
};

using Module = void (*)(Registrar&);

}  // namespace velbrook::engine
