#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velbrook::engine {

class Engine;
class Scene;

// A host facility that takes part in the frame (physics, animation, rendering, audio ...).
// Systems register a factory once; every Engine makes one of each, in priority order.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After platform events, before scene loads are processed.
  virtual void OnFrameStart() {}
  // Each fixed step, after every OnFixedStep hook: step the simulation and send its callbacks.
  virtual void OnFixedStep(double /*dt*/) {}
  // After routines, before OnLateUpdate: tweens, animators, sequencers.
  virtual void OnAnimate() {}
  // After OnLateUpdate: camera, rendering.
  virtual void OnRender() {}
  // Last thing in a frame, after deferred destruction.
  virtual void OnFrameEnd() {}
  virtual void OnApplicationQuit() {}
};

struct SystemFactory {
  std::string name;
  int priority;
  std::function<std::unique_ptr<EngineSystem>(Engine&)> make;
};

class SystemRegistry {
 public:
  static std::vector<SystemFactory>& Factories();
  static bool Register(std::string name, int priority,
                       std::function<std::unique_ptr<EngineSystem>(Engine&)> make);
};

}  // namespace velbrook::engine

// Registers a system kind with a priority (lower runs first in each phase), in its .cpp file.
#define VELBROOK_SYSTEM(Type, Priority)                                             \
  namespace {                                                                       \
  [[maybe_unused]] const bool kSystemRegistered##Type =                             \
      ::velbrook::engine::SystemRegistry::Register(                                 \
          #Type, Priority,                                                          \
          [](::velbrook::engine::Engine& e) { return std::make_unique<Type>(e); }); \
  }
