/*
 * Carries out the operations of tween handles. Each function looks up the id as a live tween of
 * the current TweenSystem; without one it does nothing, or returns false or 0. Simple settings are
 * written straight to the tween, while moving the play head or editing a sequence's timeline goes
 * through the system. Settings that shape the motion need a tween that has not started; callbacks,
 * time scale and auto-kill can change until it is killed.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Curve.h"

namespace velbrook::engine::tween_detail {
namespace {

// A killed tween may still be found by its id, so it is filtered out here.
TweenCore* Live(TweenId id) {
  TweenSystem* system = TweenSystem::Current();
  TweenCore* t = system ? system->Find(id) : nullptr;
  return t && !t->killed ? t : nullptr;
}

// Settings change only tweens that have not begun, so a running tween never jumps.
TweenCore* Settable(TweenId id) {
  TweenCore* t = Live(id);
  return t && !t->started ? t : nullptr;
}

template <class F>
void WithSystem(TweenId id, F f) {
  // Current() cannot be null here, because Live found the tween through it. `f` runs at most once,
  // so callers may move captures out of it.
  if (TweenCore* t = Live(id)) f(*TweenSystem::Current(), *t);
}

}  // namespace

bool IsActive(TweenId id) {
  return Live(id) != nullptr;
}

bool IsPlaying(TweenId id) {
  TweenCore* t = Live(id);
  return t && t->playing && !t->complete;
}

bool IsComplete(TweenId id) {
  TweenCore* t = Live(id);
  return t && t->complete;
}

float Duration(TweenId id, bool includeLoops) {
  TweenCore* t = Live(id);
  if (!t) return 0;
  if (!includeLoops) return t->duration;
  return t->infinite() ? -1 : t->fullDuration();
}

float Elapsed(TweenId id, bool includeLoops) {
  TweenCore* t = Live(id);
  if (!t) return 0;
  // A position below 0 counts as nothing elapsed.
  float position = std::max(0.0f, t->position);
  if (includeLoops || t->duration <= 0) return position;
  // A complete tween can sit on a loop boundary, where the line below would report 0: duration 2
  // at position 4 must give 2.
  if (t->complete) return t->duration;
  // Takes off the whole loops: duration 2 at position 5 gives 5 - 2 * 2 = 1.
  return position - t->duration * static_cast<float>(static_cast<int>(position / t->duration));
}

int CompletedLoops(TweenId id) {
  TweenCore* t = Live(id);
  return t ? t->completedLoops : 0;
}

void SetEase(TweenId id, Ease ease, const EaseParams& params) {
  if (TweenCore* t = Settable(id)) {
    t->ease = ease;
    t->easeParams = params;
  }
}

void SetEaseCurve(TweenId id, const AnimationCurve& curve) {
  if (TweenCore* t = Settable(id)) {
    t->ease = Ease::Custom;
    // Keeps its own copy, so the caller's curve may change or go away.
    t->easeCurve = std::make_shared<const AnimationCurve>(curve);
  }
}

void SetLoops(TweenId id, int loops, LoopType type) {
  TweenCore* t = Settable(id);
  if (!t) return;
  // A nested tween needs a finite length on its sequence's timeline, so endless loops become one.
  // A count of 0 also becomes one.
  if (t->nested && loops < 0) loops = 1;
  t->loops = loops == 0 ? 1 : loops;
  t->loopType = type;
}

void SetDelay(TweenId id, float seconds) {
  if (TweenCore* t = Settable(id)) t->delay = std::max(0.0f, seconds);
}

void SetSpeedBased(TweenId id, bool speedBased) {
  if (TweenCore* t = Settable(id); t && !t->isSequence() && !t->nested) t->speedBased = speedBased;
}

void SetUnscaled(TweenId id, bool unscaled) {
  if (TweenCore* t = Live(id)) t->unscaled = unscaled;
}

void SetTimeScale(TweenId id, float scale) {
  // Negative scales become 0, so this factor can stop a tween but not run it backwards.
  if (TweenCore* t = Live(id)) t->timeScale = std::max(0.0f, scale);
}

void SetRelative(TweenId id, bool relative) {
  if (TweenCore* t = Settable(id); t && !t->captured) t->relative = relative;
}

void SetAutoKill(TweenId id, bool autoKill) {
  if (TweenCore* t = Live(id)) t->autoKill = autoKill;
}

void SetTarget(TweenId id, Object* target) {
  // Stores only the id, so the tween does not keep the object alive. Null clears the target.
  if (TweenCore* t = Settable(id); t && !t->nested)
    t->targetId = target ? target->id() : ObjectId{};
}

void SetLink(TweenId id, Object* owner) {
  if (TweenCore* t = Settable(id); t && !t->nested) t->linkId = owner ? owner->id() : ObjectId{};
}

void From(TweenId id, bool relative) {
  WithSystem(id, [&](TweenSystem& s, TweenCore& t) { s.From(t, relative); });
}

void SetCallback(TweenId id, Callback which, std::function<void()> fn) {
  // Live rather than Settable, so a callback can be set or replaced while the tween runs; an empty
  // function clears it.
  TweenCore* t = Live(id);
  if (!t) return;
  switch (which) {
    case Callback::Start:
      t->onStart = std::move(fn);
      return;
    case Callback::Update:
      t->onUpdate = std::move(fn);
      return;
    case Callback::StepComplete:
      t->onStepComplete = std::move(fn);
      return;
    case Callback::Complete:
      t->onComplete = std::move(fn);
      return;
    case Callback::Kill:
      t->onKill = std::move(fn);
      return;
  }
}

void Kill(TweenId id, bool complete) {
  WithSystem(id, [&](TweenSystem& s, TweenCore& t) { s.Kill(t, complete); });
}

void Complete(TweenId id) {
  WithSystem(id, [](TweenSystem& s, TweenCore& t) { s.Complete(t); });
}

void Pause(TweenId id) {
  // A nested tween is driven by its sequence and has no pause of its own.
  if (TweenCore* t = Live(id); t && !t->nested) t->playing = false;
}

void Play(TweenId id) {
  if (TweenCore* t = Live(id); t && !t->nested) t->playing = true;
}

void Restart(TweenId id, bool includeDelay) {
  WithSystem(id, [&](TweenSystem& s, TweenCore& t) { s.Restart(t, includeDelay); });
}

void Rewind(TweenId id) {
  WithSystem(id, [](TweenSystem& s, TweenCore& t) { s.Rewind(t); });
}

void Goto(TweenId id, float position, bool andPlay) {
  WithSystem(id, [&](TweenSystem& s, TweenCore& t) { s.Goto(t, position, andPlay); });
}

void SeqAppend(TweenId seq, TweenId child) {
  // The sequence's duration is the end of its timeline, so the child goes in where everything so
  // far ends.
  WithSystem(seq, [&](TweenSystem& s, TweenCore& t) { s.Insert(t, t.duration, child); });
}

void SeqPrepend(TweenId seq, TweenId child) {
  WithSystem(seq, [&](TweenSystem& s, TweenCore& t) { s.Prepend(t, child); });
}

void SeqJoin(TweenId seq, TweenId child) {
  // Reads lastInsert as it stands now, so the result depends on the order of the building calls.
  WithSystem(seq, [&](TweenSystem& s, TweenCore& t) { s.Insert(t, t.lastInsert, child); });
}

void SeqInsert(TweenId seq, float at, TweenId child) {
  WithSystem(seq, [&](TweenSystem& s, TweenCore& t) { s.Insert(t, at, child); });
}

void SeqAppendInterval(TweenId seq, float seconds) {
  WithSystem(seq, [&](TweenSystem& s, TweenCore& t) { s.AppendInterval(t, seconds); });
}

void SeqPrependInterval(TweenId seq, float seconds) {
  WithSystem(seq, [&](TweenSystem& s, TweenCore& t) { s.PrependInterval(t, seconds); });
}

void SeqInsertCallback(TweenId seq, float at, std::function<void()> fn) {
  // The callback is moved only if the sequence is live; otherwise it is dropped with this call.
  WithSystem(seq, [&](TweenSystem& s, TweenCore& t) { s.InsertCallback(t, at, std::move(fn)); });
}

void SeqAppendCallback(TweenId seq, std::function<void()> fn) {
  // The time is the end of the timeline as it stands at this call.
  WithSystem(seq,
             [&](TweenSystem& s, TweenCore& t) { s.InsertCallback(t, t.duration, std::move(fn)); });
}

void SeqPrependCallback(TweenId seq, std::function<void()> fn) {
  WithSystem(seq, [&](TweenSystem& s, TweenCore& t) { s.InsertCallback(t, 0, std::move(fn)); });
}

}  // namespace velbrook::engine::tween_detail
