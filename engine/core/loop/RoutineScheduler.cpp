/*
 * Runs coroutines across frames. Start gives a routine a state slot and runs it up to its first
 * wait; Wait puts the suspended handle in the frame, fixed-step or end-of-frame queue, and the Run
 * functions resume it from there until Finish destroys it and frees the slot. Slots are reused, so
 * handles and queue entries carry a generation that tells an ended routine from its slot's next
 * user. SetClock has to advance the frame number before RunFrameWaits, or waits made since the
 * last advance do not count as ready.
 */
#include "engine/core/loop/RoutineScheduler.h"

#include <cassert>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"

namespace velbrook::engine {
namespace {
// Sums of frame times drift by rounding; a wait of exactly N frames ends after N frames.
constexpr double kTimeTolerance = 1e-7;
}  // namespace

RoutineScheduler::RoutineScheduler() {
  frameQueue_.reserve(256);
  fixedQueue_.reserve(64);
  endQueue_.reserve(64);
  scratch_.reserve(256);
}

// Only root frames are destroyed here; a nested routine goes with the Routine object inside its
// parent's frame. The owners' routine counts are left alone.
RoutineScheduler::~RoutineScheduler() {
  for (auto& s : states_) {
    if (s->active && s->root) s->root.destroy();
  }
}

RoutineScheduler& RoutineScheduler::Current() {
  return Engine::Current().routines();
}

// States sit behind unique_ptr, so the raw pointers in promises and queue entries survive the
// growth of states_.
RoutineState* RoutineScheduler::Acquire() {
  ++activeCount_;
  if (!free_.empty()) {
    RoutineState* s = states_[free_.back()].get();
    free_.pop_back();
    s->active = true;
    return s;
  }
  auto s = std::make_unique<RoutineState>();
  s->index = static_cast<uint32_t>(states_.size());
  s->active = true;
  states_.push_back(std::move(s));
  return states_.back().get();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  RoutineState* s = Acquire();
  s->owner = &owner;
  s->root = h;
  s->stopRequested = false;
  h.promise().state = s;
  ++owner.routineCount_;
  // Copied before the first resume: a routine that ends without waiting bumps its slot's
  // generation, so a fresh slot 0 returns {0, 1} while already at 2, and IsRunning is false for
  // it.
  RoutineHandle handle{s->index, s->generation};
  s->running = true;
  h.resume();
  AfterResume(s);
  return handle;
}

void RoutineScheduler::Finish(RoutineState* s) {
  if (s->root.done() && s->root.promise().error) {
    try {
      std::rethrow_exception(s->root.promise().error);
    } catch (const std::exception& e) {
      Log::Errorf("A routine of {} failed: {}", s->owner->gameObject().name(), e.what());
    } catch (...) {
      Log::Errorf("A routine of {} failed", s->owner->gameObject().name());
    }
  }
  s->root.destroy();
  s->root = {};
  --s->owner->routineCount_;
  s->owner = nullptr;
  s->active = false;
  // Zero marks an empty handle, so the counter skips it when it wraps.
  if (++s->generation == 0) s->generation = 1;
  free_.push_back(s->index);
  --activeCount_;
}

void RoutineScheduler::AfterResume(RoutineState* s) {
  s->running = false;
  if (s->root.done() || s->stopRequested) Finish(s);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  RoutineState* s = states_[handle.index].get();
  // A frame must not be destroyed while its own code executes, so a running routine is only marked
  // here and AfterResume finishes it.
  if (s->running) {
    s->stopRequested = true;
    return;
  }
  Finish(s);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
  if (owner.routineCount_ == 0) return;
  for (auto& s : states_) {
    if (!s->active || s->owner != &owner) continue;
    Stop({s->index, s->generation});
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (!handle || handle.index >= states_.size()) return false;
  const RoutineState& s = *states_[handle.index];
  return s.active && s.generation == handle.generation && !s.stopRequested;
}

// In a nested routine, resume is the inner coroutine while state is still the root's, passed down
// by Routine::await_suspend.
void RoutineScheduler::Wait(std::coroutine_handle<> resume, RoutineState* state, WaitKind kind,
                            double until, Predicate predicate, void* context) {
  assert(state && "a wait was awaited outside a started routine");
  Entry e{resume, state, state->generation, kind, frame_, until, predicate, context};
  if (kind == WaitKind::Seconds) e.until = time_ + until;
  if (kind == WaitKind::RealSeconds) e.until = unscaledTime_ + until;
  switch (kind) {
    case WaitKind::FixedStep:
      fixedQueue_.push_back(e);
      break;
    case WaitKind::EndOfFrame:
      endQueue_.push_back(e);
      break;
    default:
      frameQueue_.push_back(e);
  }
}

void RoutineScheduler::SetClock(uint64_t frame, double time, double unscaledTime) {
  frame_ = frame;
  time_ = time;
  unscaledTime_ = unscaledTime;
}

bool RoutineScheduler::Ready(const Entry& e) const {
  // A wait made in frame 7 is not ready before frame 8, even for zero seconds or a predicate that
  // is already true.
  if (e.frame >= frame_) return false;
  switch (e.kind) {
    case WaitKind::Seconds:
      return time_ + kTimeTolerance >= e.until;
    case WaitKind::RealSeconds:
      return unscaledTime_ + kTimeTolerance >= e.until;
    case WaitKind::Until:
      return e.predicate(e.context);
    default:
      return true;
  }
}

void RoutineScheduler::Resume(const Entry& e) {
  RoutineState* s = e.state;
  s->running = true;
  e.resume.resume();
  AfterResume(s);
}

// Entries added while the queue runs wait for the next pass; unready ones keep their place
// ahead of them.
void RoutineScheduler::RunQueue(std::vector<Entry>& queue, std::vector<Entry>& scratch,
                                bool keepUnready) {
  scratch.clear();
  std::swap(queue, scratch);
  size_t keptCount = 0;
  for (size_t i = 0; i < scratch.size(); ++i) {
    Entry e = scratch[i];
    // Checked before anything else, since the handle of a stopped routine points to a destroyed
    // frame.
    if (Stale(e)) continue;
    if (!keepUnready || Ready(e)) {
      Resume(e);
      continue;
    }
    // Reuse the front of scratch for the kept entries; it has been read already.
    scratch[keptCount++] = e;
  }
  // With A, B, C queued, B unready and only A waiting again, the queue ends as B, A.
  scratch.resize(keptCount);
  scratch.insert(scratch.end(), queue.begin(), queue.end());
  std::swap(queue, scratch);
}

void RoutineScheduler::RunFrameWaits() {
  RunQueue(frameQueue_, scratch_, true);
}
// Skips the Ready test, so several fixed steps within one frame can each resume a routine that
// waits again.
void RoutineScheduler::RunFixedStepWaits() {
  RunQueue(fixedQueue_, scratch_, false);
}
void RoutineScheduler::RunEndOfFrameWaits() {
  RunQueue(endQueue_, scratch_, false);
}

}  // namespace velbrook::engine
