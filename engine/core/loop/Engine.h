#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/files/Project.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/EngineSystem.h"
#include "engine/core/loop/Input.h"
#include "engine/core/loop/RoutineScheduler.h"
#include "engine/core/object/BehaviourList.h"
#include "engine/core/reflection/TypeSlot.h"

namespace velbrook::engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Registrar;
class SceneManager;

// A folder's registration function (Registrar.h).
using Module = void (*)(Registrar&);

struct EngineOptions {
  bool headless = true;
  int width = 1280;
  int height = 720;
  uint32_t seed = 0;
  // Read content/project.json; tests that build everything in code may skip it.
  bool loadProject = true;
  // Every kind and system comes from these folder registrations, run in this order.
  std::vector<Module> modules;
};

// Owns one run of the game: the clock, the scenes, the frame lists, routines, systems and the
// per-run state of every facility, so engines side by side in one process never meet.
// Current() is the engine last made, made current or running a frame; an engine being
// destroyed is current while it tears down. Objects belong to the engine current when they are
// made, and are worked on while it is current.
//
// Frame phases, in order: platform events; finished scene loads and unloads; OnStart; fixed
// steps (OnFixedStep, systems' step, routines waiting for the step); OnUpdate; routines waiting
// a frame or a time; systems' animation; OnLateUpdate; systems' rendering; routines waiting for
// the end of the frame; deferred destruction.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();
  void MakeCurrent() { current_ = this; }

  // Runs one frame. Headless, the frame lasts exactly 1/60 s whatever is passed.
  void Frame(double realDeltaSeconds);
  void QueueEvent(const InputEvent& event) { events_.push_back(event); }

  // The application quit path: OnApplicationQuit everywhere, then the preference store is saved.
  void RunQuitPath();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool isFocused() const { return focused_; }
  bool isPaused() const { return paused_; }

  const EngineOptions& options() const { return options_; }
  Clock& clock() { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return *scenes_; }
  InputState& input() { return input_; }
  Project& project() { return project_; }
  Random::State& randomState() { return randomState_; }
  Vector2 screenSize() const { return screenSize_; }
  // A size below one pixel or not a number is ignored, one beyond Screen::kMaxSide is cut to it,
  // each with a warning: window systems and scripts may ask for anything.
  void SetScreenSize(Vector2 size);

  template <class S>
  S* GetSystem() const {
    size_t slot = TypeSlot::Of<S>();
    if (slot < systemSlots_.size() && systemSlots_[slot].index < systems_.size())
      return static_cast<S*>(systemSlots_[slot].system);
    return FindSystem<S>(slot);
  }

  // The per-run state of a facility that has no system of its own (the cameras, the canvases,
  // the loaded bundles ...), made on first use and freed with the engine.
  template <class T>
  T& RunState() {
    size_t slot = TypeSlot::Of<T>();
    if (slot >= runState_.size()) runState_.resize(slot + 1);
    if (!runState_[slot]) runState_[slot] = std::make_shared<T>();
    return *static_cast<T*>(runState_[slot].get());
  }

  // Bookkeeping used by the object model.
  uint64_t NextSerial() { return ++serial_; }
  void BecameLive(Behaviour& b);
  void StoppedBeingLive(Behaviour& b);
  void QueueDestroy(Object& object, double delaySeconds);
  void Retire(std::unique_ptr<GameObject> object);
  void Retire(std::unique_ptr<Component> component);
  // Destroyed components of this object leave its list at the end of the frame.
  void RetireComponentsOf(GameObject& object);
  // Frees what was destroyed; also called at the end of every frame.
  void FlushDestroyed();

 private:
  template <class S>
  S* FindSystem(size_t slot) const {
    for (size_t i = 0; i < systems_.size(); ++i) {
      auto* typed = dynamic_cast<S*>(systems_[i].get());
      if (!typed) continue;
      if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1);
      systemSlots_[slot] = {i, typed};
      return typed;
    }
    return nullptr;
  }

  void ProcessEvents();
  void BroadcastFocus(bool focused);
  void BroadcastPause(bool paused);
  void RunStarts();
  void RunFixedSteps();
  void RunDueDestroys();

  EngineOptions options_;
  Clock clock_;
  RoutineScheduler routines_;
  InputState input_;
  Project project_;
  Random::State randomState_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  // Found systems by type slot; an index past the end is a system already destroyed.
  struct SystemSlot {
    size_t index = SIZE_MAX;
    void* system = nullptr;
  };
  mutable std::vector<SystemSlot> systemSlots_;
  std::vector<std::shared_ptr<void>> runState_;
  std::vector<InputEvent> events_;
  std::vector<InputEvent> frameEvents_;
  Vector2 screenSize_;

  BehaviourList updateList_, fixedList_, lateList_, allList_;
  std::vector<Behaviour*> startQueue_;
  struct PendingDestroy {
    ObjectId id;
    double due;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<std::unique_ptr<GameObject>> retiredObjects_;
  std::vector<std::unique_ptr<Component>> retiredComponents_;
  std::vector<GameObject*> objectsWithDeadComponents_;

  uint64_t serial_ = 0;
  bool quitRequested_ = false;
  bool focused_ = true;
  bool paused_ = false;

  static Engine* current_;
  static std::vector<Engine*> live_;
};

}  // namespace velbrook::engine
