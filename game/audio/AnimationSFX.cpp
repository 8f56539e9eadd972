#include "game/audio/AnimationSFX.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/files/Assets.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AnimationSFX::Describe(TypeDescriber<AnimationSFX>& d) {
  d.Base<Behaviour>()
      .Field("aSource", &AnimationSFX::aSource)
      .Method("PlaySFX", &AnimationSFX::PlaySFX);
}

void AnimationSFX::PlaySFX(AudioClip* clip) {
  if (!aSource || !clip) return;
  // The voice keeps the clip alive while it sounds: the cached copy of the same asset.
  aSource->PlayOneShot(Assets::Load<AudioClip>(clip->assetPath()));
}

}  // namespace velbrook::hoistling
