#pragma once

namespace velbrook::engine {

class Engine;
class Scene;

// A host facility that takes part in the frame (physics, animation, rendering, audio ...).
// Folders register their systems (Registrar); every Engine makes one of each, in priority order.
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

}  // namespace velbrook::engine
