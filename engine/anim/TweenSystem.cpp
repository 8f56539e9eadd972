/*
 * Runs tweens and sequences from a pool of reusable slots. Each OnAnimate pass walks roots_ and
 * hands playing tweens their share of the frame time; GotoAny then writes a value or moves a
 * sequence's play head, which drives the nested tweens through the same call. The Goto functions
 * return false when a target or link has died, but true when a callback killed the tween, so
 * callers check killed themselves. Killing only sets flags: the slot stays readable until Compact
 * frees it, which keeps references held further up the call stack valid.
 */
#include "engine/anim/TweenSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/anim/TweenValue.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"

namespace velbrook::engine {
namespace {

// Where a cycle's play head stands before anything of it has played, so items at time 0 run.
constexpr float kBeforeStart = -1;

void Fire(const std::function<void()>& fn) {
  if (fn) fn();
}

// The default id means "no object" and counts as alive, so a tween without a target or link is not
// killed for lacking one.
bool IsAliveOrNone(ObjectId id) {
  return id == ObjectId{} || ObjectTable::IsAlive(id);
}

// Which loop a position falls in, the time within that loop and whether the end is reached.
struct Split {
  int loop = 0;
  float local = 0;
  bool complete = false;
};

// With duration 2 and 3 loops, position 5 gives loop 2 at local time 1. Position 6 gives loop 2 at
// local time 2 and complete, not the start of a loop 3.
Split SplitPosition(const TweenCore& t, float position) {
  Split s;
  if (position < 0) return s;
  // Avoids dividing by zero: a finite tween without length is complete at once, an infinite one
  // stays in loop 0 and never completes.
  if (t.duration <= 0) {
    s.complete = !t.infinite();
    s.loop = s.complete ? t.loops - 1 : 0;
    return s;
  }
  if (!t.infinite() && position >= t.duration * static_cast<float>(t.loops)) {
    s.loop = t.loops - 1;
    s.local = t.duration;
    s.complete = true;
    return s;
  }
  // Truncation is the floor here, as the position is not negative.
  s.loop = static_cast<int>(position / t.duration);
  s.local = position - static_cast<float>(s.loop) * t.duration;
  return s;
}

}  // namespace

float TweenCore::fullDuration() const {
  // Infinity makes the clamp to the full duration in the Goto functions leave the position of an
  // endless tween alone.
  if (infinite()) return std::numeric_limits<float>::infinity();
  return duration * static_cast<float>(std::max(1, loops));
}

TweenSystem::TweenSystem(Engine&) {}

TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
  return Engine::Exists() ? Engine::Current().GetSystem<TweenSystem>() : nullptr;
}

// Takes a freed slot first and grows by whole blocks otherwise. Blocks do not move once allocated,
// so a callback may create tweens while references to others are in use.
TweenCore& TweenSystem::Create(TweenId& id) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    if (slotCount_ % kBlockSize == 0) blocks_.push_back(std::make_unique<TweenCore[]>(kBlockSize));
    index = slotCount_++;
  }
  TweenCore& t = Slot(index);
  t.used = true;
  id = {index, t.generation};
  // New tweens start out as roots; one that is later put into a sequence is dropped from the list
  // by Compact.
  roots_.push_back(index);
  return t;
}

TweenCore* TweenSystem::Find(TweenId id) {
  // Slot generations start at 1, so a default id with generation 0 matches nothing.
  if (id.generation == 0 || id.index >= slotCount_) return nullptr;
  TweenCore& t = Slot(id.index);
  return t.used && t.generation == id.generation ? &t : nullptr;
}

uint32_t TweenSystem::IndexOf(const TweenCore& t) const {
  for (uint32_t b = 0; b < blocks_.size(); ++b) {
    const TweenCore* first = blocks_[b].get();
    if (&t >= first && &t < first + kBlockSize) return b * kBlockSize + (&t - first);
  }
  assert(false && "tween not in this system");
  return 0;
}

void TweenSystem::OnAnimate() {
  const Clock& clock = Engine::Current().clock();
  float scaled = static_cast<float>(clock.deltaTime);
  float unscaled = static_cast<float>(clock.unscaledDeltaTime);
  inPass_ = true;
  // Tweens made during the pass are appended and wait for the next one.
  size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore& t = Slot(roots_[i]);
    if (!t.nested) UpdateRoot(t, scaled, unscaled);
  }
  inPass_ = false;
  Compact();
}

void TweenSystem::UpdateRoot(TweenCore& t, float scaledDelta, float unscaledDelta) {
  if (t.killed) return;
  if (!Alive(t)) {
    KillNow(t, false);
    return;
  }
  if (!t.playing || t.complete) return;
  float dt = (t.unscaled ? unscaledDelta : scaledDelta) * t.timeScale;
  // The frame in which the delay runs out passes its surplus on: with a delay of 0.5, 0.4 already
  // elapsed and a step of 0.2, the tween starts 0.1 seconds in.
  if (t.delayElapsed < t.delay) {
    t.delayElapsed += dt;
    if (t.delayElapsed < t.delay) return;
    dt = t.delayElapsed - t.delay;
    t.delayElapsed = t.delay;
  }
  if (!GotoAny(t, std::max(0.0f, t.position) + dt, true)) {
    KillNow(t, false);
    return;
  }
  if (t.complete && t.autoKill && !t.killed) KillNow(t, true);
}

// For a sequence, one destroyed target or link among its nested tweens is enough to end the whole
// sequence. Insert stores no empty ids in the nested lists, so these need no "none" case.
bool TweenSystem::Alive(const TweenCore& t) const {
  if (!IsAliveOrNone(t.targetId) || !IsAliveOrNone(t.linkId)) return false;
  for (ObjectId id : t.nestedTargets) {
    if (!ObjectTable::IsAlive(id)) return false;
  }
  for (ObjectId id : t.nestedLinks) {
    if (!ObjectTable::IsAlive(id)) return false;
  }
  return true;
}

bool TweenSystem::HasTarget(const TweenCore& t, ObjectId target) const {
  if (t.targetId == target) return true;
  return std::find(t.nestedTargets.begin(), t.nestedTargets.end(), target) != t.nestedTargets.end();
}

// Puts off reading start values until the tween is first moved, which lets a later tween in a
// sequence begin where an earlier one ended.
bool TweenSystem::Capture(TweenCore& t) {
  if (t.captured) return true;
  if (!Alive(t)) return false;
  tween_value::Capture(t);
  return true;
}

bool TweenSystem::GotoAny(TweenCore& t, float position, bool callbacks) {
  return t.isSequence() ? GotoSequence(t, position, callbacks) : GotoTween(t, position, callbacks);
}

bool TweenSystem::GotoTween(TweenCore& t, float position, bool callbacks) {
  if (!Capture(t)) return false;
  // Capture checks the objects only while nothing has been captured yet, so later steps need this
  // check before writing.
  if (!Alive(t)) return false;
  if (!t.started && position >= 0) {
    t.started = true;
    if (callbacks) Fire(t.onStart);
    if (t.killed) return true;
  }
  position = std::min(position, t.fullDuration());
  t.position = position;
  Split s = SplitPosition(t, position);
  // Without a duration the end value is written as soon as the start is reached; a position before
  // the start gives 0.
  float linear = t.duration > 0 ? s.local / t.duration : (position < 0 ? 0 : 1);
  // Odd loops run backwards: a quarter of the way through loop 1 gives 0.75.
  if (t.loopType == LoopType::Yoyo && (s.loop & 1)) linear = 1 - linear;
  tween_value::WriteAt(t, linear, s.loop);
  if (callbacks && position >= 0) {
    Fire(t.onUpdate);
    if (t.killed) return true;
  }
  int done = s.complete ? std::max(1, t.loops) : s.loop;
  // One long step may finish several loops, and OnStepComplete runs once for each of them.
  while (t.completedLoops < done) {
    ++t.completedLoops;
    if (!callbacks) continue;
    Fire(t.onStepComplete);
    if (t.killed) return true;
  }
  // Lowers the count again after a move back to an earlier loop.
  t.completedLoops = done;
  if (!s.complete) {
    t.complete = false;
    return true;
  }
  // Keeps OnComplete from running again while the tween rests at its end.
  if (t.complete) return true;
  t.complete = true;
  if (callbacks) Fire(t.onComplete);
  return true;
}

bool TweenSystem::GotoSequence(TweenCore& s, float position, bool callbacks) {
  if (!Alive(s)) return false;
  if (!s.started && position >= 0) {
    s.started = true;
    s.captured = true;
    // Timeline order; items at the same time keep the order they were added in.
    std::stable_sort(s.items.begin(), s.items.end(),
                     [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
    if (callbacks) Fire(s.onStart);
    if (s.killed) return true;
  }
  position = std::min(position, s.fullDuration());
  Split target = SplitPosition(s, position);
  // The play head cannot step back over a cycle boundary, so an earlier cycle is reached by
  // rewinding to the very start and playing forward from there.
  if (position < 0 || target.loop < s.cycle) {
    RewindSequenceToStart(s);
    if (position < 0) {
      s.position = position;
      s.complete = false;
      return true;
    }
  }
  s.position = position;
  // Finishes each cycle before the target one, so a long step still passes the items in the rest
  // of those cycles.
  while (s.cycle < target.loop) {
    if (!PlayCycle(s, s.cycle, s.cycleTime, s.duration, callbacks)) return false;
    if (s.killed) return true;
    ++s.completedLoops;
    ++s.cycle;
    if (callbacks) {
      Fire(s.onStepComplete);
      if (s.killed) return true;
    }
    if (s.loopType == LoopType::Yoyo) {
      // A yoyo cycle begins at the end of the timeline where the last one stopped. Time 0 of the
      // new cycle maps to that same point, so a callback sitting there does not run twice.
      s.cycleTime = 0;
    } else {
      // Other loop types put the nested tweens back silently, then place the head before 0 so that
      // callbacks at time 0 run again.
      if (!Timeline(s, s.duration, 0, false)) return false;
      s.cycleTime = kBeforeStart;
    }
  }
  if (!PlayCycle(s, s.cycle, s.cycleTime, target.local, callbacks)) return false;
  if (s.killed) return true;
  s.cycleTime = target.local;
  if (callbacks && position >= 0) {
    Fire(s.onUpdate);
    if (s.killed) return true;
  }
  if (!target.complete) {
    s.complete = false;
    return true;
  }
  if (s.complete) return true;
  // The loop above counts only the cycles before the last one. With 3 loops it reports two steps,
  // and the third is reported here.
  s.completedLoops = std::max(1, s.loops);
  s.complete = true;
  if (callbacks) {
    Fire(s.onStepComplete);
    if (s.killed) return true;
    Fire(s.onComplete);
  }
  return true;
}

void TweenSystem::RewindSequenceToStart(TweenCore& s) {
  // Back through the current cycle without callbacks, so every nested tween is at its start.
  Timeline(s, TimelinePosition(s, s.cycle, s.cycleTime), kBeforeStart, false);
  // started stays set, so the items are not sorted again and OnStart does not run a second time.
  s.cycle = 0;
  s.cycleTime = kBeforeStart;
  s.completedLoops = 0;
}

// Turns time within a cycle into a place on the timeline, applying the sequence's ease and the
// yoyo direction. With a linear ease and duration 4, time 1 of cycle 1 in a yoyo maps to 3.
float TweenSystem::TimelinePosition(const TweenCore& s, int cycle, float cycleTime) const {
  // The before-start marker must pass through unchanged; easing or mirroring it would place it on
  // the timeline.
  if (cycleTime < 0) return cycleTime;
  float eased = cycleTime;
  if (s.duration > 0) {
    eased =
        s.duration * EvaluateEase(s.ease, cycleTime / s.duration, s.easeParams, s.easeCurve.get());
  }
  bool backwards = s.loopType == LoopType::Yoyo && (cycle & 1);
  return backwards ? s.duration - eased : eased;
}

bool TweenSystem::PlayCycle(TweenCore& s, int cycle, float from, float to, bool callbacks) {
  return Timeline(s, TimelinePosition(s, cycle, from), TimelinePosition(s, cycle, to), callbacks);
}

bool TweenSystem::Timeline(TweenCore& s, float from, float to, bool callbacks) {
  bool forward = to >= from;
  size_t n = s.items.size();
  for (size_t k = 0; k < n; ++k) {
    // Moving backwards visits the items in reverse, so where several tweens write the same value
    // the earliest one writes last and its start value remains.
    const SequenceItem& item = s.items[forward ? k : n - 1 - k];
    if (item.child == SequenceItem::kCallback) {
      if (!callbacks) continue;
      // The point being left is excluded and the point being reached included. A callback at 1
      // runs on the move from 0.5 to 1 but not on the next one from 1 to 1.5.
      bool passed = forward ? (from < item.at && item.at <= to) : (to <= item.at && item.at < from);
      if (!passed) continue;
      Fire(item.callback);
      if (s.killed) return true;
      continue;
    }
    TweenCore& child = Slot(item.child);
    bool reached = to >= item.at;
    // An untouched tween ahead of the play head must not be moved yet, or it would capture its
    // start values too early.
    if (!child.started && !reached) continue;
    // A tween of length 0.5 placed at 1 gets 0.5 when the head is at 1.8, so even one jumped over
    // entirely ends on its final value.
    float childTime = reached ? std::min(to - item.at, child.fullDuration()) : kBeforeStart;
    // A finished tween stops writing here; otherwise it would compete with later tweens on the
    // same value.
    if (child.started && childTime == child.position) continue;
    if (!GotoAny(child, childTime, callbacks)) return false;
    if (s.killed) return true;
  }
  return true;
}

void TweenSystem::Kill(TweenCore& t, bool complete) {
  // Nested tweens are refused because their sequence owns them and would go on driving them.
  if (t.killed || t.nested) return;
  if (complete) Complete(t);
  // Completing may already have killed it, through auto-kill or a callback.
  if (!t.killed) KillNow(t, true);
}

void TweenSystem::KillNow(TweenCore& t, bool runOnKill) {
  if (t.killed) return;
  // Set before any callback runs, so an OnKill that kills the same tween again returns at once.
  // Nested tweens run their OnKill before the sequence's own.
  t.killed = true;
  t.playing = false;
  for (const SequenceItem& item : t.items) {
    if (item.child != SequenceItem::kCallback) KillNow(Slot(item.child), runOnKill);
  }
  if (runOnKill) Fire(t.onKill);
}

void TweenSystem::Complete(TweenCore& t) {
  if (t.killed || t.nested || t.complete || t.infinite()) return;
  // Counts any remaining delay as served, so the jump to the end does not wait for it.
  t.delayElapsed = t.delay;
  if (!GotoAny(t, t.fullDuration(), true)) {
    KillNow(t, false);
    return;
  }
  if (t.complete && t.autoKill && !t.killed) KillNow(t, true);
}

void TweenSystem::Restart(TweenCore& t, bool includeDelay) {
  if (t.killed || t.nested) return;
  Rewind(t);
  // Has to follow Rewind, which clears the elapsed delay and also pauses the tween.
  if (!includeDelay) t.delayElapsed = t.delay;
  t.playing = true;
}

void TweenSystem::Rewind(TweenCore& t) {
  if (t.killed || t.nested) return;
  // Only a started tween has anything to undo. A sequence goes before its start, so that items at
  // time 0 are rewound too; the position is then set back to 0 below.
  if (t.started && !GotoAny(t, t.isSequence() ? kBeforeStart : 0, false)) {
    KillNow(t, false);
    return;
  }
  t.position = 0;
  t.completedLoops = 0;
  t.complete = false;
  t.delayElapsed = 0;
  t.playing = false;
}

// Skips the delay and moves without callbacks. As this also marks the tween started, a later
// update does not run OnStart.
void TweenSystem::Goto(TweenCore& t, float position, bool andPlay) {
  if (t.killed || t.nested) return;
  t.delayElapsed = t.delay;
  if (!GotoAny(t, std::max(0.0f, position), false)) {
    KillNow(t, false);
    return;
  }
  t.started = true;
  if (andPlay) t.playing = true;
}

void TweenSystem::From(TweenCore& t, bool relative) {
  if (t.killed || t.started || !Alive(t)) return;
  tween_value::ApplyFrom(t, relative);
}

bool TweenSystem::CanChange(const TweenCore& seq) const {
  if (!seq.isSequence() || seq.killed) {
    Log::Error("Only a live sequence can be built");
    return false;
  }
  // Items are sorted once, at the start, and a parent has already taken a nested sequence's length
  // into its own, so later changes would upset both.
  if (seq.started || seq.nested) {
    Log::Error("A sequence that has started playing or is nested cannot be changed");
    return false;
  }
  return true;
}

TweenCore* TweenSystem::Child(TweenCore& seq, TweenId child) {
  if (!CanChange(seq)) return nullptr;
  TweenCore* c = Find(child);
  // Comparing with the sequence itself keeps it from becoming its own child, which would make
  // stepping and freeing recurse without end.
  if (!c || c->killed || c->nested || c->started || c == &seq) {
    Log::Error("Only a new tween that is in no sequence can be added to a sequence");
    return nullptr;
  }
  if (c->infinite()) {
    Log::Warning("A tween with infinite loops in a sequence plays its loops once");
    // An endless child would have an infinite full duration and stretch the sequence to infinity
    // with it.
    c->loops = 1;
  }
  return c;
}

// Inserting at 2 a tween with delay 0.5 and length 1 places the item at 2.5 and makes the sequence
// last at least 3.5. The join point stays at 2, without the delay.
void TweenSystem::Insert(TweenCore& seq, float at, TweenId child, bool moveJoinPoint) {
  TweenCore* c = Child(seq, child);
  if (!c) return;
  // A nested tween's delay places it later on the timeline; speed-based durations cannot be
  // known in advance, so a nested tween takes its duration as given.
  float start = std::max(0.0f, at) + c->delay;
  c->delay = 0;
  c->delayElapsed = 0;
  c->speedBased = false;
  c->nested = true;
  if (moveJoinPoint) seq.lastInsert = std::max(0.0f, at);
  seq.items.push_back({start, IndexOf(*c), {}});
  seq.duration = std::max(seq.duration, start + c->fullDuration());
  // Copying the ids up, including those a nested sequence has collected, lets Alive and HasTarget
  // answer for the whole tree without walking it.
  if (c->targetId != ObjectId{}) seq.nestedTargets.push_back(c->targetId);
  if (c->linkId != ObjectId{}) seq.nestedLinks.push_back(c->linkId);
  seq.nestedTargets.insert(seq.nestedTargets.end(), c->nestedTargets.begin(),
                           c->nestedTargets.end());
  seq.nestedLinks.insert(seq.nestedLinks.end(), c->nestedLinks.begin(), c->nestedLinks.end());
}

void TweenSystem::Prepend(TweenCore& seq, TweenId child) {
  TweenCore* c = Child(seq, child);
  if (!c) return;
  // Read before Insert clears the delay. With delay 0.5 and length 1 the existing items move by
  // 1.5, and the new tween starts at 0.5.
  float shift = c->delay + c->fullDuration();
  PrependInterval(seq, shift);
  Insert(seq, 0, child);
}

void TweenSystem::AppendInterval(TweenCore& seq, float seconds) {
  if (!CanChange(seq)) return;
  seq.duration += std::max(0.0f, seconds);
}

void TweenSystem::PrependInterval(TweenCore& seq, float seconds) {
  if (!CanChange(seq)) return;
  seconds = std::max(0.0f, seconds);
  for (SequenceItem& item : seq.items) item.at += seconds;
  seq.duration += seconds;
  // The join point moves along with its tween, so a later Join still lines up with it.
  seq.lastInsert += seconds;
}

void TweenSystem::InsertCallback(TweenCore& seq, float at, std::function<void()> fn) {
  if (!CanChange(seq)) return;
  at = std::max(0.0f, at);
  seq.items.push_back({at, SequenceItem::kCallback, std::move(fn)});
  // A callback past the end lengthens the sequence, but it leaves the join point where it was.
  seq.duration = std::max(seq.duration, at);
}

int TweenSystem::KillTarget(ObjectId target, bool complete) {
  int n = 0;
  // By index: completing may create tweens.
  for (size_t i = 0; i < roots_.size(); ++i) {
    TweenCore& t = Slot(roots_[i]);
    // A nested tween is not killed by itself: its target is also listed in the sequence, so the
    // whole sequence goes.
    if (t.killed || t.nested || !HasTarget(t, target)) continue;
    Kill(t, complete);
    ++n;
  }
  return n;
}

int TweenSystem::CompleteTarget(ObjectId target) {
  int n = 0;
  for (size_t i = 0; i < roots_.size(); ++i) {
    TweenCore& t = Slot(roots_[i]);
    if (t.killed || t.nested || t.complete || !HasTarget(t, target)) continue;
    Complete(t);
    ++n;
  }
  return n;
}

int TweenSystem::PauseTarget(ObjectId target) {
  int n = 0;
  for (uint32_t index : roots_) {
    TweenCore& t = Slot(index);
    if (t.killed || t.nested || !t.playing || !HasTarget(t, target)) continue;
    t.playing = false;
    ++n;
  }
  return n;
}

int TweenSystem::PlayTarget(ObjectId target) {
  int n = 0;
  for (uint32_t index : roots_) {
    TweenCore& t = Slot(index);
    if (t.killed || t.nested || t.playing || !HasTarget(t, target)) continue;
    t.playing = true;
    ++n;
  }
  return n;
}

int TweenSystem::RestartTarget(ObjectId target) {
  int n = 0;
  for (size_t i = 0; i < roots_.size(); ++i) {
    TweenCore& t = Slot(roots_[i]);
    if (t.killed || t.nested || !HasTarget(t, target)) continue;
    Restart(t, true);
    ++n;
  }
  return n;
}

bool TweenSystem::IsTweening(ObjectId target) const {
  for (uint32_t index : roots_) {
    const TweenCore& t = Slot(index);
    // A tween still waiting out its delay counts as tweening, a paused one does not.
    if (t.killed || t.nested || !t.playing || t.complete) continue;
    if (HasTarget(t, target)) return true;
  }
  return false;
}

int TweenSystem::KillAll(bool complete) {
  int n = 0;
  for (size_t i = 0; i < roots_.size(); ++i) {
    TweenCore& t = Slot(roots_[i]);
    if (t.killed || t.nested) continue;
    Kill(t, complete);
    ++n;
  }
  return n;
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  for (uint32_t index : roots_) {
    const TweenCore& t = Slot(index);
    // Killed and newly nested tweens can remain in roots_ until the next Compact, so they are
    // filtered out here.
    n += !t.killed && !t.nested;
  }
  return n;
}

int TweenSystem::PlayingCount() const {
  int n = 0;
  for (uint32_t index : roots_) {
    const TweenCore& t = Slot(index);
    n += !t.killed && !t.nested && t.playing && !t.complete;
  }
  return n;
}

void TweenSystem::Free(uint32_t index) {
  TweenCore& t = Slot(index);
  // Children go first, while the item list that names them still exists.
  for (const SequenceItem& item : t.items) {
    if (item.child != SequenceItem::kCallback) Free(item.child);
  }
  uint32_t generation = t.generation + 1;
  // The lists keep their room, so tweens made again and again (hint bounces) do not allocate.
  std::vector<Vector4> waypoints = std::move(t.waypoints);
  std::vector<float> waypointEnds = std::move(t.waypointEnds);
  std::vector<SequenceItem> items = std::move(t.items);
  t = TweenCore{};
  // The raised generation makes old ids stop matching. On wrap-around 0 is skipped, since Find
  // treats it as no tween.
  t.generation = generation == 0 ? 1 : generation;
  waypoints.clear(), waypointEnds.clear(), items.clear();
  t.waypoints = std::move(waypoints);
  t.waypointEnds = std::move(waypointEnds);
  t.items = std::move(items);
  free_.push_back(index);
}

void TweenSystem::Compact() {
  std::erase_if(roots_, [this](uint32_t index) {
    TweenCore& t = Slot(index);
    // Slots freed along with their sequence earlier in this sweep.
    if (!t.used) return true;
    // A live nested tween only leaves the root list; its slot stays in use and is reached through
    // the sequence's items.
    if (t.nested && !t.killed) return true;
    if (!t.killed) return false;
    // Nested tweens are freed with their sequence.
    if (!t.nested) Free(index);
    return true;
  });
}

}  // namespace velbrook::engine
