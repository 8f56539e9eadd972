#pragma once

#include <memory>
#include <vector>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AudioClip;
class AudioSource;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LevelLoader;

// A random ambience at every level load, at full volume for ten seconds, then fading out.
class LevelLoadAmbience : public engine::Behaviour {
 public:
  static constexpr float kFullVolumeSeconds = 10;

  engine::Ref<engine::AudioSource> ambienceSource;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  // Volume units per second.
  float fadeOutSpeed = 0.1f;

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<LevelLoadAmbience>& d);

 private:
  void LevelLoadBegins();
  engine::Routine PlayAmbience(std::shared_ptr<engine::AudioClip> clip);

  engine::RoutineHandle ambienceRoutine_;
  engine::Ref<LevelLoader> loader_;
  int listenerToken_ = 0;
};

}  // namespace velbrook::hoistling
