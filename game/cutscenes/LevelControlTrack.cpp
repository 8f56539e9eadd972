/*
 * Asks the level loader for a level when a clip starts playing; with nextLevel set, the level
 * index is ignored.
 */
#include "game/cutscenes/LevelControlTrack.h"

#include "engine/core/files/Log.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/TrackRegistry.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LevelControlBehaviour::Describe(TypeDescriber<LevelControlBehaviour>& d) {
  d.Field("nextLevel", &LevelControlBehaviour::nextLevel)
      .Field("level", &LevelControlBehaviour::level);
}

void LevelControlBehaviour::OnBehaviourPlay(Playable&, const FrameData& info) {
  // Clips can also be entered when a timeline is evaluated without being played, and that must not
  // change the level.
  if (info.evaluationType != EvaluationType::Playback) return;
  LevelLoader* loader = LevelLoader::Instance();
  if (!loader) {
    Log::Warning("LevelControlClip: there is no LevelLoader to load a level with");
    return;
  }
  if (nextLevel) {
    loader->LoadNextLevel(false, false);
    return;
  }
  loader->LoadLevel(level, 0);
}

}  // namespace velbrook::hoistling
