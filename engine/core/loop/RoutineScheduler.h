#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/loop/Routine.h"

namespace velbrook::engine {

class Behaviour;

struct RoutineState {
  uint32_t index = 0;
  uint32_t generation = 1;
  Behaviour* owner = nullptr;
  Routine::Handle root;
  bool running = false;
  bool stopRequested = false;
  bool active = false;
};

// Keeps every started routine and resumes each in the frame phase its wait belongs to.
// Waiting never allocates once the queues have grown to their working size.
class RoutineScheduler {
 public:
  enum class WaitKind { NextFrame, Seconds, RealSeconds, Until, FixedStep, EndOfFrame };
  using Predicate = bool (*)(void* context);

  RoutineScheduler();
  ~RoutineScheduler();

  RoutineHandle Start(Behaviour& owner, Routine routine);
  // Stopping a routine that is running right now takes effect when it next waits.
  void Stop(RoutineHandle handle);
  void StopAll(Behaviour& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t ActiveCount() const { return activeCount_; }

  // Called by the waits of wait::.
  void Wait(std::coroutine_handle<> resume, RoutineState* state, WaitKind kind, double until = 0,
            Predicate predicate = nullptr, void* context = nullptr);

  // Frame phases.
  void SetClock(uint64_t frame, double time, double unscaledTime);
  void RunFrameWaits();
  void RunFixedStepWaits();
  void RunEndOfFrameWaits();

  static RoutineScheduler& Current();

 private:
  struct Entry {
    std::coroutine_handle<> resume;
    RoutineState* state;
    uint32_t generation;
    WaitKind kind;
    uint64_t frame;
    double until;
    Predicate predicate;
    void* context;
  };

  RoutineState* Acquire();
  void Resume(const Entry& entry);
  void AfterResume(RoutineState* state);
  void Finish(RoutineState* state);
  bool Ready(const Entry& e) const;
  static bool Stale(const Entry& e) {
    return !e.state->active || e.state->generation != e.generation;
  }
  void RunQueue(std::vector<Entry>& queue, std::vector<Entry>& scratch, bool keepUnready);

  std::vector<std::unique_ptr<RoutineState>> states_;
  std::vector<uint32_t> free_;
  size_t activeCount_ = 0;
  std::vector<Entry> frameQueue_, fixedQueue_, endQueue_, scratch_;
  uint64_t frame_ = 0;
  double time_ = 0, unscaledTime_ = 0;
};

}  // namespace velbrook::engine
