#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace velbrook::engine {
class AudioClip;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Puts a scene's music on through the audio manager when the scene starts, waiting for the
// manager while its scene is still loading. Music that is already playing goes on unbroken,
// unless `forceRestart`.
class MusicStarter : public Behaviour {
 public:
  std::shared_ptr<AudioClip> musicClip;
  bool forceRestart = false;
  float volume = 1;

  void OnStart() override;
  static void Describe(TypeDescriber<MusicStarter>& d);

 private:
  Routine PlayWhenThereIsAManager();
};

}  // namespace velbrook::hoistling
