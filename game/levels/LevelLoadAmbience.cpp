/*
 * Plays a randomly picked clip when a level load begins: full volume for a fixed time, then a fade
 * to silence.
 */
#include "game/levels/LevelLoadAmbience.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LevelLoadAmbience::Describe(TypeDescriber<LevelLoadAmbience>& d) {
  d.Base<Behaviour>()
      .Field("ambienceSource", &LevelLoadAmbience::ambienceSource)
      .Field("clips", &LevelLoadAmbience::clips)
      .Field("fadeOutSpeed", &LevelLoadAmbience::fadeOutSpeed);
}

void LevelLoadAmbience::OnStart() {
  // Kept, so that OnDestroy removes the listener from the loader it was added to.
  loader_ = LevelLoader::Instance();
  if (LevelLoader* loader = loader_.get())
    listenerToken_ = loader->OnLevelLoadBegin.AddListener([this] { LevelLoadBegins(); });
}

void LevelLoadAmbience::OnDestroy() {
  if (LevelLoader* loader = loader_.get()) loader->OnLevelLoadBegin.RemoveListener(listenerToken_);
}

void LevelLoadAmbience::LevelLoadBegins() {
  // A load that begins during an earlier fade must end that routine first, or two would change the
  // same volume.
  StopRoutine(ambienceRoutine_);
  AudioSource* source = ambienceSource.get();
  if (source) source->Stop();
  if (!source || clips.empty() || !gameObject().activeInHierarchy()) return;
  std::shared_ptr<AudioClip> clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
  ambienceRoutine_ = StartRoutine(PlayAmbience(std::move(clip)));
}

Routine LevelLoadAmbience::PlayAmbience(std::shared_ptr<AudioClip> clip) {
  ambienceSource->clip = std::move(clip);
  ambienceSource->volume = 1;
  ambienceSource->Play();
  co_await wait::Seconds(kFullVolumeSeconds);
  // The source may be destroyed during a wait, so it is checked again before every step.
  while (ambienceSource && ambienceSource->volume > 0) {
    // fadeOutSpeed is volume lost per second: at 0.5 the fade from 1 takes 2 s at any frame rate.
    ambienceSource->volume =
        std::max(0.0f, ambienceSource->volume - Time::deltaTime() * fadeOutSpeed);
    co_await wait::NextFrame();
  }
}

}  // namespace velbrook::hoistling
