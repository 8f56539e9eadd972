/*
 * Starts a routine that waits for the audio manager and then makes a single music request.
 */
#include "game/audio/MusicStarter.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MusicStarter::Describe(TypeDescriber<MusicStarter>& d) {
  d.Base<Behaviour>()
      .Field("musicClip", &MusicStarter::musicClip)
      .Field("forceRestart", &MusicStarter::forceRestart)
      .Field("volume", &MusicStarter::volume);
}

void MusicStarter::OnStart() {
  StartRoutine(PlayWhenThereIsAManager());
}

Routine MusicStarter::PlayWhenThereIsAManager() {
  // The scene's own start isn't held up, as only this routine waits. The clip, restart flag and
  // volume are read after the wait, so changes made meanwhile still count.
  co_await wait::Until([] { return AudioManager::Instance() != nullptr; });
  AudioManager::Instance()->PlayMusic(musicClip, forceRestart, volume);
}

}  // namespace velbrook::hoistling
