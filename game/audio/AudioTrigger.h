#pragma once

#include <memory>
#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AudioClip;
class AudioSource;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LocalizedSoundBase;
class SFXSoundList;

// A sound when something tagged `targetTag` enters the trigger area: the spoken line if set,
// else the effect list, else the bare clip on its own voice. At most once per
// `triggerInteval` seconds; with `onlyTriggerOnce`, once and never again.
class AudioTrigger : public engine::Behaviour {
 public:
  std::shared_ptr<LocalizedSoundBase> localizedSound;
  std::shared_ptr<SFXSoundList> sfxList;
  std::shared_ptr<engine::AudioClip> clip;
  engine::Ref<engine::AudioSource> audioSource;
  std::string targetTag = "Player";
  bool onlyTriggerOnce = false;
  float triggerInteval = 0;

  void OnTriggerEnter(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<AudioTrigger>& d);

 private:
  void PlayFirstSet();
  float lastTriggerTime_ = 0;
};

}  // namespace velbrook::hoistling
