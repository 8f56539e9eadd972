#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"

namespace velbrook::engine {

class GameObject;

// The properties of one object tree that clips animate, each bound once, and for every clip
// the property each of its curves writes. Players (animators, the legacy player, sequencer
// tracks) share the table, so two clips animating the same property blend into one value.
class AnimationBindings {
 public:
  // Forgets every binding; binds against `root` from now on.
  void Reset(GameObject* root);
  GameObject* root() const;

  // The property index for each curve of the clip, -1 where the object has no such child or
  // property (reported once per clip version as a warning). Bound on first use.
  const std::vector<int>& Bind(const AnimationClip& clip);

  int size() const { return static_cast<int>(properties_.size()); }
  const BoundProperty& property(int index) const { return properties_[index]; }

 private:
  struct ClipMap {
    ObjectId clip;
    uint64_t version;
    std::vector<int> curveToProperty;
  };
  int Add(const BoundProperty& p);

  GameObject* root_ = nullptr;
  ObjectId rootId_{};
  std::vector<BoundProperty> properties_;
  // A deque: references handed out stay valid while more clips are bound.
  std::deque<ClipMap> clips_;
};

// Runs `fire(event)` for each event of the clip that a play head passes going from clip time
// `from` (below 0: before the start) to `to`, in time order, every loop again for a looping
// clip. `fire` returns false to stop (the player changed state).
template <class F>
void ForEachPassedEvent(const AnimationClip& clip, float from, float to, bool loop, F&& fire) {
  const std::vector<AnimationEvent>& events = clip.events();
  if (events.empty() || to <= from) return;
  float length = clip.length();
  if (!loop || length <= 0) {
    for (const AnimationEvent& e : events) {
      if (e.time > from && e.time <= to && !fire(e)) return;
    }
    return;
  }
  // Bounded, so a tiny looping clip under a huge step cannot stall the frame.
  constexpr int kMaxLoops = 1000;
  int first = from < 0 ? 0 : static_cast<int>(std::floor(from / length));
  int last = std::min(first + kMaxLoops, static_cast<int>(std::floor(to / length)));
  for (int k = first; k <= last; ++k) {
    float base = static_cast<float>(k) * length;
    for (const AnimationEvent& e : events) {
      float at = base + e.time;
      if (at > from && at <= to && !fire(e)) return;
    }
  }
}

}  // namespace velbrook::engine
