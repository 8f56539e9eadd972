/*
 * Steps the registered animation players once per frame, all Animators before all
 * LegacyAnimations. Players add and remove themselves, which may happen inside OnAnimate when an
 * event enables or disables one. inPass_ therefore makes removal empty the slot instead of erasing
 * it, and the empty slots are swept out after the pass.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/loop/Engine.h"

namespace velbrook::engine {

// After the tweens (100), so an animator's curves win over a tween of the same property.

AnimationSystem::AnimationSystem(Engine&) {}

AnimationSystem::~AnimationSystem() = default;

AnimationSystem* AnimationSystem::Current() {
  return Engine::Exists() ? Engine::Current().GetSystem<AnimationSystem>() : nullptr;
}

template <class T>
void AnimationSystem::Drop(std::vector<T*>& list, T& player, bool inPass) {
  auto it = std::find(list.begin(), list.end(), &player);
  // Removing a player that is not listed does nothing.
  if (it == list.end()) return;
  // During the pass the slot is emptied and the list is tidied afterwards.
  if (inPass) {
    *it = nullptr;
  } else {
    list.erase(it);
  }
}

void AnimationSystem::Add(Animator& animator) {
  // A second Add changes nothing. An animator disabled and enabled again within one pass has lost
  // its slot, so it goes to the end and waits for the next pass.
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  Drop(animators_, animator, inPass_);
}

void AnimationSystem::Add(LegacyAnimation& animation) {
  if (std::find(legacy_.begin(), legacy_.end(), &animation) == legacy_.end())
    legacy_.push_back(&animation);
}

void AnimationSystem::Remove(LegacyAnimation& animation) {
  Drop(legacy_, animation, inPass_);
}

void AnimationSystem::OnAnimate() {
  const Clock& clock = Engine::Current().clock();
  float scaled = static_cast<float>(clock.deltaTime);
  float unscaled = static_cast<float>(clock.unscaledDeltaTime);
  inPass_ = true;
  // The count is fixed here and the list read by index, because an Add during an update can grow
  // and move the vector.
  size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i];
    if (!a) continue;
    a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
  }
  count = legacy_.size();
  for (size_t i = 0; i < count; ++i) {
    if (LegacyAnimation* l = legacy_[i]) l->Update(scaled);
  }
  inPass_ = false;
  std::erase(animators_, nullptr);
  std::erase(legacy_, nullptr);
}

}  // namespace velbrook::engine
