#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class PlayableDirector;
class TrackAsset;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Switches one named track of a cutscene off and on again while it plays (wired to scene
// events).
class RuntimeMuter : public engine::Behaviour {
 public:
  engine::Ref<engine::PlayableDirector> playableDirector;
  std::string trackName;
  int trackIndex = -1;
  engine::TrackAsset* trackToMute = nullptr;

  void Mute();
  void UnMute();

  static void Describe(engine::TypeDescriber<RuntimeMuter>& d);

 private:
  // The first output of the director's timeline named trackName; index -1 when there is none.
  void FindTrack();
};

}  // namespace velbrook::hoistling
