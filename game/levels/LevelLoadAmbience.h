#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace velbrook::engine {
class AudioClip;
class AudioSource;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

class LevelLoader;

// A random ambience at every level load, at full volume for ten seconds, then fading out.
class LevelLoadAmbience : public Behaviour {
 public:
  static constexpr float kFullVolumeSeconds = 10;

  Ref<AudioSource> ambienceSource;
  std::vector<std::shared_ptr<AudioClip>> clips;
  // Volume units per second.
  float fadeOutSpeed = 0.1f;

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(TypeDescriber<LevelLoadAmbience>& d);

 private:
  void LevelLoadBegins();
  Routine PlayAmbience(std::shared_ptr<AudioClip> clip);

  RoutineHandle ambienceRoutine_;
  Ref<LevelLoader> loader_;
  int listenerToken_ = 0;
};

}  // namespace velbrook::hoistling
