#pragma once

#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/core/loop/EngineSystem.h"

namespace velbrook::engine {

class Engine;

// Runs every tween in the animation phase, in creation order, before the animators (so an
// animator's curves win over a tween of the same property). Scaled tweens advance by the game
// clock's frame time, unscaled ones by the real frame time.
//
// When things take effect: a tween made during the pass (in a callback) takes its first step
// in the next frame's pass; a killed tween stops at once and its slot is reused after the pass.
// Each pass first drops, without any callback, the tweens whose target or link was destroyed.
// Nothing is allocated per tween per frame once the tweens exist.
class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;

  void OnAnimate() override;

  // The running engine's system, or null without an engine.
  static TweenSystem* Current();

  // A fresh root tween, playing, to be set up by its creator.
  TweenCore& Create(TweenId& id);
  TweenCore* Find(TweenId id);

  void Kill(TweenCore& t, bool complete);
  void Complete(TweenCore& t);
  void Restart(TweenCore& t, bool includeDelay);
  void Rewind(TweenCore& t);
  void Goto(TweenCore& t, float position, bool andPlay);
  void From(TweenCore& t, bool relative);

  // Sequence building; reports misuse and leaves the sequence unchanged.
  void Insert(TweenCore& seq, float at, TweenId child, bool moveJoinPoint = true);
  void Prepend(TweenCore& seq, TweenId child);
  void AppendInterval(TweenCore& seq, float seconds);
  void PrependInterval(TweenCore& seq, float seconds);
  void InsertCallback(TweenCore& seq, float at, std::function<void()> fn);

  // Root tweens (and sequences holding a tween) of the target. Return how many were affected.
  int KillTarget(ObjectId target, bool complete);
  int CompleteTarget(ObjectId target);
  int PauseTarget(ObjectId target);
  int PlayTarget(ObjectId target);
  int RestartTarget(ObjectId target);
  bool IsTweening(ObjectId target) const;
  int KillAll(bool complete);
  // Root tweens that are alive.
  int ActiveCount() const;
  int PlayingCount() const;

 private:
  static constexpr uint32_t kBlockSize = 256;

  TweenCore& Slot(uint32_t index) { return blocks_[index / kBlockSize][index % kBlockSize]; }
  const TweenCore& Slot(uint32_t index) const {
    return blocks_[index / kBlockSize][index % kBlockSize];
  }
  uint32_t IndexOf(const TweenCore& t) const;
  void UpdateRoot(TweenCore& t, float scaledDelta, float unscaledDelta);
  bool Alive(const TweenCore& t) const;
  bool HasTarget(const TweenCore& t, ObjectId target) const;
  // Moves a tween to a position; false when a target died on the way.
  bool GotoAny(TweenCore& t, float position, bool callbacks);
  bool GotoTween(TweenCore& t, float position, bool callbacks);
  bool GotoSequence(TweenCore& s, float position, bool callbacks);
  bool PlayCycle(TweenCore& s, int cycle, float from, float to, bool callbacks);
  // Where a time within a cycle lies on the timeline: eased, and mirrored in backward cycles.
  float TimelinePosition(const TweenCore& s, int cycle, float cycleTime) const;
  bool CanChange(const TweenCore& seq) const;
  bool Timeline(TweenCore& s, float from, float to, bool callbacks);
  void RewindSequenceToStart(TweenCore& s);
  bool Capture(TweenCore& t);
  void KillNow(TweenCore& t, bool runOnKill);
  void Free(uint32_t index);
  void Compact();
  TweenCore* Child(TweenCore& seq, TweenId child);

  std::vector<std::unique_ptr<TweenCore[]>> blocks_;
  uint32_t slotCount_ = 0;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> roots_;
  bool inPass_ = false;
};

}  // namespace velbrook::engine
