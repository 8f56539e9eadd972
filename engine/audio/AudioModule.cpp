/*
 * Registers the AudioSource type and the AudioSystem with the given registrar, then sets up how
 * clip and mixer assets are loaded.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/reflection/Registrar.h"

namespace velbrook::engine {

void RegisterAudioModule(Registrar& r) {
  r.Type<AudioSource>();
  r.System<AudioSystem>(500);
  AudioClip::RegisterLoading();
  AudioMixer::RegisterLoading();
}

}  // namespace velbrook::engine
