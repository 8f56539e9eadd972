#pragma once

#include <vector>

#include "engine/core/loop/EngineSystem.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {

class Engine;
class PlayableDirector;

// Advances every active and enabled director once per frame, in the animation phase (after
// OnUpdate and routines, before OnLateUpdate), in the order they became active. Directors
// that become active during the phase join from the next frame. Directors run after tweens and
// animators: a timeline's curves win over an animator's on the same property, and a state a
// clip plays shows in the animator's pose from the next frame.
class SequencerSystem : public EngineSystem {
 public:
  explicit SequencerSystem(Engine& engine) : engine_(engine) {}

  void OnAnimate() override;

  void Add(PlayableDirector& director);
  void Remove(PlayableDirector& director);

 private:
  Engine& engine_;
  std::vector<Ref<PlayableDirector>> directors_;
  // The directors being ticked, copied from the list above and kept from frame to frame.
  std::vector<Ref<PlayableDirector>> ticking_;
};

}  // namespace velbrook::engine
