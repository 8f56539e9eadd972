/*
 * Hands the audio types to the engine's registrar in one call, including the plain records that
 * assets and pools hold as list elements.
 */
#include "game/audio/GameAudioModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/audio/AnimationAudio.h"
#include "game/audio/AnimationSFX.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioTrigger.h"
#include "game/audio/CollisionSFX.h"
#include "game/audio/LocalizedSound.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/LocalizedSoundList.h"
#include "game/audio/MusicStarter.h"
#include "game/audio/PitchRotation.h"
#include "game/audio/SFXSoundList.h"
#include "game/audio/SFXSounds.h"
#include "game/audio/ShakeSound.h"
#include "game/audio/WeightedRandomAudio.h"

namespace velbrook::hoistling {

void RegisterGameAudioModule(::velbrook::engine::Registrar& r) {
  r.Type<AnimationAudio>();
  r.Type<ManagedAudioSource>();
  r.Type<AudioManager>();
  r.Type<AudioTrigger>();
  r.Type<LocalizedSound>();
  // Still abstract, as GetSpeak and GetReferenceSpeak are pure virtual; its description adds the
  // volume that both kinds of spoken sound share. It follows LocalizedSound, which derives from
  // it, so the list isn't sorted base first.
  r.Type<LocalizedSoundBase>();
  r.Type<LocalizedSoundList>();
  r.Type<MusicStarter>();
  r.Type<SFXSoundList>();
  r.Type<SFXSounds>();
  r.Type<AudioClipEntry>();
  r.Type<LocalizedAudioEntry>();
  r.Type<AnimationSFX>();
  r.Type<CollisionSFX>();
  r.Type<PitchRotation>();
  r.Type<ShakeSound>();
}

}  // namespace velbrook::hoistling
