#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

class AnimationCurve;
class Object;

// Restart jumps back to the start value; Yoyo plays every second loop backwards; Incremental
// adds the change again on every loop.
enum class LoopType { Restart, Yoyo, Incremental };
VELBROOK_ENUM(LoopType, Restart, Yoyo, Incremental)

// Fast turns each Euler axis by at most 180 degrees; FastBeyond360 turns by the full difference.
enum class RotateMode { Fast, FastBeyond360 };
VELBROOK_ENUM(RotateMode, Fast, FastBeyond360)

// Names one tween for as long as it lives; a dead tween's id never matches again.
struct TweenId {
  uint32_t index = 0;
  uint32_t generation = 0;
  friend bool operator==(const TweenId&, const TweenId&) = default;
};

namespace tween_detail {
bool IsActive(TweenId id);
bool IsPlaying(TweenId id);
bool IsComplete(TweenId id);
float Duration(TweenId id, bool includeLoops);
float Elapsed(TweenId id, bool includeLoops);
int CompletedLoops(TweenId id);
void SetEase(TweenId id, Ease ease, const EaseParams& params);
void SetEaseCurve(TweenId id, const AnimationCurve& curve);
void SetLoops(TweenId id, int loops, LoopType type);
void SetDelay(TweenId id, float seconds);
void SetSpeedBased(TweenId id, bool speedBased);
void SetUnscaled(TweenId id, bool unscaled);
void SetTimeScale(TweenId id, float scale);
void SetRelative(TweenId id, bool relative);
void SetAutoKill(TweenId id, bool autoKill);
void SetTarget(TweenId id, Object* target);
void SetLink(TweenId id, Object* owner);
void From(TweenId id, bool relative);
enum class Callback { Start, Update, StepComplete, Complete, Kill };
void SetCallback(TweenId id, Callback which, std::function<void()> fn);
void Kill(TweenId id, bool complete);
void Complete(TweenId id);
void Pause(TweenId id);
void Play(TweenId id);
void Restart(TweenId id, bool includeDelay);
void Rewind(TweenId id);
void Goto(TweenId id, float position, bool andPlay);
}  // namespace tween_detail

// The operations every tween handle has. A handle is a small value; it stays safe to use after
// its tween has died (operations then do nothing and queries report an inactive tween).
// Settings are meant to be made right after creation, before the tween's first update.
template <class Self>
class TweenControl {
 public:
  TweenId id() const { return id_; }
  explicit operator bool() const { return IsActive(); }

  // Not killed (completed tweens that are not auto-killed stay active).
  bool IsActive() const { return tween_detail::IsActive(id_); }
  // Active, not paused and not complete (also true while a delay runs).
  bool IsPlaying() const { return tween_detail::IsPlaying(id_); }
  bool IsComplete() const { return tween_detail::IsComplete(id_); }
  // Without the delay; -1 for infinite loops when loops are included.
  float Duration(bool includeLoops = true) const {
    return tween_detail::Duration(id_, includeLoops);
  }
  float Elapsed(bool includeLoops = true) const { return tween_detail::Elapsed(id_, includeLoops); }
  int CompletedLoops() const { return tween_detail::CompletedLoops(id_); }

  // The default is OutQuad for tweens and Linear for sequences.
  Self& SetEase(Ease ease) { return Apply(tween_detail::SetEase, ease, EaseParams{}); }
  // Back eases: how far they overshoot (standard 1.70158).
  Self& SetEase(Ease ease, float overshoot) {
    EaseParams p;
    p.overshoot = overshoot;
    return Apply(tween_detail::SetEase, ease, p);
  }
  // Elastic eases: amplitude and period (a fraction of the duration).
  Self& SetEase(Ease ease, float amplitude, float period) {
    EaseParams p;
    p.amplitude = amplitude;
    p.period = period;
    return Apply(tween_detail::SetEase, ease, p);
  }
  // A curve across its whole time span, from value 0 to 1.
  Self& SetEase(const AnimationCurve& curve) { return Apply(tween_detail::SetEaseCurve, curve); }
  // loops: 1 plays once, -1 repeats for ever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Apply(tween_detail::SetLoops, loops, type);
  }
  // Seconds before the start; start values are taken when the delay is over. In a sequence the
  // delay moves the tween later on the sequence's timeline.
  Self& SetDelay(float seconds) { return Apply(tween_detail::SetDelay, seconds); }
  // The duration given at creation becomes a speed in units (or degrees) per second.
  Self& SetSpeedBased(bool speedBased = true) {
    return Apply(tween_detail::SetSpeedBased, speedBased);
  }
  // Unscaled tweens run on real time: they keep going at time scale 0.
  Self& SetUpdate(bool unscaled) { return Apply(tween_detail::SetUnscaled, unscaled); }
  // This tween's own speed factor.
  Self& SetTimeScale(float scale) { return Apply(tween_detail::SetTimeScale, scale); }
  // The end value is added to the start value.
  Self& SetRelative(bool relative = true) { return Apply(tween_detail::SetRelative, relative); }
  // A tween that is not auto-killed stays after completing, for Restart and Rewind.
  Self& SetAutoKill(bool autoKill) { return Apply(tween_detail::SetAutoKill, autoKill); }
  // What Tweens::Kill(target) finds this tween by; the tween dies with it.
  Self& SetTarget(Object* target) { return Apply(tween_detail::SetTarget, target); }
  // A second object the tween dies with, such as the component whose callbacks it calls.
  Self& SetLink(Object* owner) { return Apply(tween_detail::SetLink, owner); }

  // Callbacks may create, kill and complete tweens (this one too).
  Self& OnStart(std::function<void()> fn) {
    return On(tween_detail::Callback::Start, std::move(fn));
  }
  Self& OnUpdate(std::function<void()> fn) {
    return On(tween_detail::Callback::Update, std::move(fn));
  }
  Self& OnStepComplete(std::function<void()> fn) {
    return On(tween_detail::Callback::StepComplete, std::move(fn));
  }
  Self& OnComplete(std::function<void()> fn) {
    return On(tween_detail::Callback::Complete, std::move(fn));
  }
  // Runs when the tween is killed or auto-killed, but not when it dies because its target or
  // link was destroyed: then no callback of it runs any more.
  Self& OnKill(std::function<void()> fn) { return On(tween_detail::Callback::Kill, std::move(fn)); }

  // Completing first sends the tween to its end, with OnComplete.
  void Kill(bool complete = false) const { tween_detail::Kill(id_, complete); }
  // To the end of the last loop; no effect on infinite loops.
  void Complete() const { tween_detail::Complete(id_); }
  void Pause() const { tween_detail::Pause(id_); }
  void Play() const { tween_detail::Play(id_); }
  void TogglePause() const { IsPlaying() ? Pause() : Play(); }
  // Back to the start values and playing again (OnStart does not run again).
  void Restart(bool includeDelay = true) const { tween_detail::Restart(id_, includeDelay); }
  // Back to the start values, paused.
  void Rewind() const { tween_detail::Rewind(id_); }
  // To a position in seconds (loops included, delay excluded), without callbacks.
  void Goto(float position, bool andPlay = false) const {
    tween_detail::Goto(id_, position, andPlay);
  }

 protected:
  TweenControl() = default;
  explicit TweenControl(TweenId id) : id_(id) {}

  template <class F, class... A>
  Self& Apply(F f, A&&... a) {
    f(id_, std::forward<A>(a)...);
    return static_cast<Self&>(*this);
  }
  Self& On(tween_detail::Callback which, std::function<void()> fn) {
    tween_detail::SetCallback(id_, which, std::move(fn));
    return static_cast<Self&>(*this);
  }

  TweenId id_;
};

// A tween of one value.
class Tween : public TweenControl<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenControl(id) {}

  // Plays from the given end value to the current one, which is applied at once.
  Tween& From(bool relative = false) {
    tween_detail::From(id_, relative);
    return *this;
  }
};

}  // namespace velbrook::engine
