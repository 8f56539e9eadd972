#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AudioClip;
class AudioSource;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Plays a clip on its own voice when an animation event asks.
class AnimationSFX : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> aSource;

  void PlaySFX(engine::AudioClip* clip);
  static void Describe(engine::TypeDescriber<AnimationSFX>& d);
};

}  // namespace velbrook::hoistling
