#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/core/Singleton.h"

namespace velbrook::engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LocalizedSoundBase;
class SFXSoundList;
class SFXSounds;

// One voice of a pool. A caller that plays on the voice itself marks it busy for as long as it
// uses it; the manager never does.
struct ManagedAudioSource {
  engine::Ref<engine::AudioSource> audio;
  bool isBusy = false;
  static void Describe(engine::TypeDescriber<ManagedAudioSource>& d);
};

// Every effect and spoken line goes through here: callers hand over a sound list, the manager
// picks a clip, plays it once on an idle voice of a fixed pool and says how long it lasts.
// Volumes are set per category on the mixer in decibels.
class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr float kMusicFadeSeconds = 1;

  std::shared_ptr<engine::AudioMixer> masterMixer;
  std::shared_ptr<engine::AudioMixerGroup> sfxGroup;
  std::shared_ptr<engine::AudioMixerGroup> speechGroup;
  engine::Ref<engine::AudioSource> musicPlayer;
  std::vector<ManagedAudioSource> sfxSources;
  std::shared_ptr<SFXSounds> sfxSounds;
  std::vector<ManagedAudioSource> dialogSources;
  engine::Event<> OnSettingsLoaded;
  bool sfxMuted = false;
  bool musicMuted = false;
  float sfxVolume = 1;
  float musicVolume = 1;
  float speechVolume = 1;
  // The spoken sound each speech voice was last started with.
  std::map<const engine::AudioSource*, engine::Ref<LocalizedSoundBase>> dialogSpeakDictionary;

  // Seconds the effect lasts; 0 when nothing was played.
  float PlaySFX(SFXSoundList* sFXSound, float volume = 1, float pitch = 1);
  // Seconds the line lasts; 0 when nothing was played.
  float PlaySpeak(LocalizedSoundBase* localizedSound, float volume = 1, float pitch = 1);
  void StopSpeak(LocalizedSoundBase* localizedSound);
  // Also stops voices that callers hold busy; the records stay.
  void StopAllSpeaks();
  // A free speech voice for a caller that plays on it itself, or null with a warning.
  ManagedAudioSource* GetSpeechAudioSource();
  // A bare clip on a free effect voice; nothing when none is free.
  void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float volume,
                   std::shared_ptr<engine::AudioMixerGroup> mixerGroup, float pitch);
  void PlaySFXUIClick();
  void PlaySFXUISelect();

  // Fades the running music out and the new clip in, one second each.
  void PlayMusic(std::shared_ptr<engine::AudioClip> musicClip, bool forceRestart = false,
                 float volume = 1);
  void StopMusic();

  float GetSFXVolume() const;
  float GetMusicVolume() const;
  // Each returns the effective volume afterwards (0 when muted).
  float SetAllSFXVolume(float volPercent, bool muting);
  float SetGlobalMusicVolume(float volPercent, bool muting);
  float MuteSFX(bool mute);
  float MuteMusic(bool mute);
  // Speech on top of the effects volume, which also silences it.
  float SetSpeechVolume(float volPercent);
  float GetSpeechVolume() const { return speechVolume; }
  bool IsMutedSFX() const { return sfxMuted; }
  bool IsMutedMusic() const { return musicMuted; }
  // Decibels of a linear volume; minus infinity for 0.
  static float GetScaled(float volume);
  // Reads the stored volumes (clamped to 0..1, 1 when absent or not a number) and sets the
  // mixer from them.
  void LoadAudioSettings();
  // Stores the volumes and mute flags; the store reaches the disk with the next save.
  void SaveAudioSettings() const;

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<AudioManager>& d);

 private:
  // The first voice in pool order that is neither busy nor playing.
  static ManagedAudioSource* FindFree(std::vector<ManagedAudioSource>& pool);
  void SetMixer(const char* parameter, float volume);
  void ApplySFXMixer(float volPercent);
  void StartMusicRoutine(engine::Routine routine);
  engine::Routine FadeMusic(std::shared_ptr<engine::AudioClip> clip, float target);
  engine::Routine FadeOutAndStop();
  // Moves the music volume from `start` to `target` over the fade time, one step per frame.
  engine::Routine FadeVolume(float start, float target);

  engine::RoutineHandle musicRoutine_;
  // Listens to every button press of the user interface, for the click.
  int buttonToken_ = 0;
};

}  // namespace velbrook::hoistling
