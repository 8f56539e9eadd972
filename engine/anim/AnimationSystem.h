#pragma once

#include <vector>

#include "engine/core/loop/EngineSystem.h"

namespace velbrook::engine {

class Animator;
class Engine;
class LegacyAnimation;

// Runs every active and enabled Animator and LegacyAnimation in the animation phase, after the
// tweens, in the order they were enabled. Players enabled during the pass (by an animation
// event) start with the next pass; players disabled during it are skipped at once.
class AnimationSystem : public EngineSystem {
 public:
  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem() override;

  void OnAnimate() override;

  static AnimationSystem* Current();

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(LegacyAnimation& animation);
  void Remove(LegacyAnimation& animation);

 private:
  template <class T>
  static void Drop(std::vector<T*>& list, T& player, bool inPass);

  std::vector<Animator*> animators_;
  std::vector<LegacyAnimation*> legacy_;
  bool inPass_ = false;
};

}  // namespace velbrook::engine
