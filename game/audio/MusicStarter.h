#pragma once

#include <memory>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::engine {
class AudioClip;
}

namespace velbrook::hoistling {

// Puts a scene's music on through the audio manager when the scene starts, waiting for the
// manager while its scene is still loading. Music that is already playing goes on unbroken,
// unless `forceRestart`.
class MusicStarter : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> musicClip;
  bool forceRestart = false;
  float volume = 1;

  void OnStart() override;
  static void Describe(engine::TypeDescriber<MusicStarter>& d);

 private:
  engine::Routine PlayWhenThereIsAManager();
};

}  // namespace velbrook::hoistling
