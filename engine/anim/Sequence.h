#pragma once

#include <functional>

#include "engine/anim/Tween.h"

namespace velbrook::engine {

namespace tween_detail {
void SeqAppend(TweenId seq, TweenId child);
void SeqPrepend(TweenId seq, TweenId child);
void SeqJoin(TweenId seq, TweenId child);
void SeqInsert(TweenId seq, float at, TweenId child);
void SeqAppendInterval(TweenId seq, float seconds);
void SeqPrependInterval(TweenId seq, float seconds);
void SeqInsertCallback(TweenId seq, float at, std::function<void()> fn);
void SeqAppendCallback(TweenId seq, std::function<void()> fn);
void SeqPrependCallback(TweenId seq, std::function<void()> fn);
}  // namespace tween_detail

// Tweens and callbacks on one timeline, played as one tween. A tween put into a sequence
// belongs to it from then on: it plays only as part of it and dies with it. Tweens take their
// start values when the sequence first reaches them, so a tween appended after another one
// starts from where that one ended. A sequence is built before its first update; its nested
// tweens cannot be controlled on their own. Callbacks at a time run each time the play head
// passes that time (in either direction, for yoyo loops), exactly once per pass.
class Sequence : public TweenControl<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenControl(id) {}

  // At the end of the timeline.
  template <class T>
  Sequence& Append(const TweenControl<T>& t) {
    tween_detail::SeqAppend(id_, t.id());
    return *this;
  }
  // At the start; everything else moves later by its duration.
  template <class T>
  Sequence& Prepend(const TweenControl<T>& t) {
    tween_detail::SeqPrepend(id_, t.id());
    return *this;
  }
  // At the time of the previously appended, joined or inserted tween.
  template <class T>
  Sequence& Join(const TweenControl<T>& t) {
    tween_detail::SeqJoin(id_, t.id());
    return *this;
  }
  template <class T>
  Sequence& Insert(float at, const TweenControl<T>& t) {
    tween_detail::SeqInsert(id_, at, t.id());
    return *this;
  }
  Sequence& AppendInterval(float seconds) {
    tween_detail::SeqAppendInterval(id_, seconds);
    return *this;
  }
  Sequence& PrependInterval(float seconds) {
    tween_detail::SeqPrependInterval(id_, seconds);
    return *this;
  }
  Sequence& AppendCallback(std::function<void()> fn) {
    tween_detail::SeqAppendCallback(id_, std::move(fn));
    return *this;
  }
  Sequence& PrependCallback(std::function<void()> fn) {
    tween_detail::SeqPrependCallback(id_, std::move(fn));
    return *this;
  }
  Sequence& InsertCallback(float at, std::function<void()> fn) {
    tween_detail::SeqInsertCallback(id_, at, std::move(fn));
    return *this;
  }
};

}  // namespace velbrook::engine
