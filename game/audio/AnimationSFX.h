#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class AudioClip;
class AudioSource;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Plays a clip on its own voice when an animation event asks.
class AnimationSFX : public Behaviour {
 public:
  Ref<AudioSource> aSource;

  void PlaySFX(AudioClip* clip);
  static void Describe(TypeDescriber<AnimationSFX>& d);
};

}  // namespace velbrook::hoistling
