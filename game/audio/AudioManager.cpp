/*
 * Plays the game's effects, speech and music and keeps their volume settings. Effects and speech
 * each draw on a pool of voices, and a sound that finds no free voice is dropped rather than
 * cutting off another. Music has a single player, whose changes run as fade routines, one at a
 * time. Settings are held as fractions from 0 to 1 with separate mute flags, sent to the mixer in
 * decibels and saved to the preferences when changed. OnStart must have loaded them before the
 * volumes mean anything.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Prefs.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"
#include "game/audio/SFXSounds.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

// Seconds a clip lasts at a pitch; a pitch of 0 never ends, which callers read as nothing to
// wait for.
float Duration(const AudioClip& clip, float pitch) {
  if (pitch == 0) return 0;
  // The sign of the pitch does not affect the time: 3 s at a pitch of -1.5 last 2 s.
  return clip.length() / std::abs(pitch);
}

// The preference keys of the audio settings (listed with the others in PKeys).
constexpr const char* kMusicVolume = "music_volume";
constexpr const char* kSfxVolume = "sfx_volume";
constexpr const char* kSpeechVolume = "speech_volume";
constexpr const char* kMusicMuted = "music_muted";
constexpr const char* kSfxMuted = "sfx_muted";

// A stored volume that is absent reads as full; one of the wrong type or out of range is
// reported, so a hand-edited or damaged store never silences the game unseen.
float StoredVolume(const char* key) {
  if (!Prefs::HasKey(key)) return 1;
  // NaN as the fallback tells a value that can't be read apart from every real volume, 0 included.
  // It has to be tested before the clamp, which would let it through.
  float v = Prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  if (std::isnan(v)) {
    Log::Warning(fmt::format("The stored {0} is not a number; using 1", key));
    return 1;
  }
  float clamped = std::clamp(v, 0.0f, 1.0f);
  if (clamped != v)
    Log::Warning(fmt::format("The stored {0} {1} is outside 0 to 1; using {2}", key, v, clamped));
  return clamped;
}

bool StoredFlag(const char* key) {
  return Prefs::GetInt(key, 0) != 0;
}

}  // namespace

void ManagedAudioSource::Describe(TypeDescriber<ManagedAudioSource>& d) {
  d.Field("audio", &ManagedAudioSource::audio).Field("isBusy", &ManagedAudioSource::isBusy);
}

// The lambdas fix the `muting` argument to false and drop the returned volume, so a UI control can
// bind to a method taking one value. The leading plus turns each into a plain function pointer.
void AudioManager::Describe(TypeDescriber<AudioManager>& d) {
  d.Base<Behaviour>()
      .Field("masterMixer", &AudioManager::masterMixer)
      .Field("sfxGroup", &AudioManager::sfxGroup)
      .Field("speechGroup", &AudioManager::speechGroup)
      .Field("musicPlayer", &AudioManager::musicPlayer)
      .Field("sfxSources", &AudioManager::sfxSources)
      .Field("sfxSounds", &AudioManager::sfxSounds)
      .Field("dialogSources", &AudioManager::dialogSources)
      .Field("OnSettingsLoaded", &AudioManager::OnSettingsLoaded)
      .Method("PlaySFXUIClick", &AudioManager::PlaySFXUIClick)
      .Method("PlaySFXUISelect", &AudioManager::PlaySFXUISelect)
      .Method("StopAllSpeaks", &AudioManager::StopAllSpeaks)
      .Method("StopMusic", &AudioManager::StopMusic)
      .Method(
          "MuteSFX", +[](AudioManager& m, bool mute) { m.MuteSFX(mute); })
      .Method(
          "MuteMusic", +[](AudioManager& m, bool mute) { m.MuteMusic(mute); })
      .Method(
          "SetAllSFXVolume", +[](AudioManager& m, float v) { m.SetAllSFXVolume(v, false); })
      .Method(
          "SetGlobalMusicVolume",
          +[](AudioManager& m, float v) { m.SetGlobalMusicVolume(v, false); })
      .Method(
          "SetSpeechVolume", +[](AudioManager& m, float v) { m.SetSpeechVolume(v); });
}

void AudioManager::OnStart() {
  // An instance that is refused stops here, before it loads settings, becomes persistent or
  // listens for buttons.
  if (!InitSingleton()) return;
  LoadAudioSettings();
  transform().SetParent(nullptr);
  SceneManager::Get().MarkPersistent(gameObject());
  for (const ManagedAudioSource& voice : dialogSources) {
    dialogSpeakDictionary[voice.audio.get()] = nullptr;
  }
  if (EventSystem* events = EventSystem::current()) {
    buttonToken_ = events->buttonPressed.AddListener([this](Button*) { PlaySFXUIClick(); });
  }
}

// The listener captures this object, so it must not outlive it. The event system may already be
// gone, hence the second check.
void AudioManager::OnDestroy() {
  if (!buttonToken_) return;
  if (EventSystem* events = EventSystem::current())
    events->buttonPressed.RemoveListener(buttonToken_);
}

void AudioManager::LoadAudioSettings() {
  sfxVolume = StoredVolume(kSfxVolume);
  musicVolume = StoredVolume(kMusicVolume);
  speechVolume = StoredVolume(kSpeechVolume);
  // A volume of 0 counts as muted even if the stored flag says otherwise, matching what the
  // setters do.
  sfxMuted = StoredFlag(kSfxMuted) || sfxVolume == 0;
  musicMuted = StoredFlag(kMusicMuted) || musicVolume == 0;
  // Comes after speechVolume is loaded, because the speech level is derived from both volumes. The
  // event below comes last, so its listeners read the finished settings.
  ApplySFXMixer(GetSFXVolume());
  SetMixer("MusicVolume", GetMusicVolume());
  OnSettingsLoaded.Invoke();
}

void AudioManager::SaveAudioSettings() const {
  Prefs::SetFloat(kSfxVolume, sfxVolume);
  Prefs::SetFloat(kMusicVolume, musicVolume);
  Prefs::SetFloat(kSpeechVolume, speechVolume);
  Prefs::SetInt(kSfxMuted, sfxMuted ? 1 : 0);
  Prefs::SetInt(kMusicMuted, musicMuted ? 1 : 0);
}

// Returns the first voice that is neither reserved through isBusy nor playing, or null when there
// is none. The pointer leads into the pool itself and holds only until that vector changes size.
ManagedAudioSource* AudioManager::FindFree(std::vector<ManagedAudioSource>& pool) {
  for (ManagedAudioSource& voice : pool) {
    if (voice.isBusy || !voice.audio || voice.audio->isPlaying()) continue;
    return &voice;
  }
  return nullptr;
}

// Returns the seconds the sound will last, or 0 when nothing was played, so a caller can wait for
// that time either way.
float AudioManager::PlaySFX(SFXSoundList* sFXSound, float volume, float pitch) {
  if (!sFXSound) {
    Log::Warning("sFXSound is null, so can't play SFX.");
    return 0;
  }
  std::shared_ptr<AudioClip> clip = sFXSound->GetSFX();
  if (!clip) {
    Log::Warningf("No audioclip in {0}, so can't play the speak.", sFXSound->name());
    return 0;
  }
  ManagedAudioSource* voice = FindFree(sfxSources);
  if (!voice) return 0;
  // Read once, so the voice and the returned duration agree on the pitch. A list pitch of 1.25 and
  // an argument of 1.6 give 2, and a 3 s clip then lasts 1.5 s.
  float p = sFXSound->GetPitch() * pitch;
  float v = sFXSound->GetVolume() * volume;
  AudioSource& source = *voice->audio;
  // Set on every use, since PlayOneShot borrows the same voices for other mixer groups.
  source.outputAudioMixerGroup = sfxGroup;
  source.pitch = p;
  source.PlayOneShot(clip, v);
  return Duration(*clip, p);
}

float AudioManager::PlaySpeak(LocalizedSoundBase* localizedSound, float volume, float pitch) {
  if (!localizedSound) {
    Log::Warning("localizedSound is null, so can't play speak.");
    return 0;
  }
  std::shared_ptr<AudioClip> clip = localizedSound->GetSpeak();
  if (!clip) {
    Log::Warningf("No audioclip in {0}, so can't play the speak.", localizedSound->name());
    return 0;
  }
  ManagedAudioSource* voice = GetSpeechAudioSource();
  if (!voice) {
    Log::Infof("No free sources, won't play {0}", localizedSound->name());
    return 0;
  }
  AudioSource& source = *voice->audio;
  // Records which line this voice speaks, for StopSpeak to find. The entry stays after the line
  // ends and is replaced at the voice's next use.
  dialogSpeakDictionary[&source] = localizedSound;
  source.outputAudioMixerGroup = speechGroup;
  source.pitch = pitch;
  source.PlayOneShot(clip, localizedSound->volume * volume);
  return Duration(*clip, pitch);
}

// Goes through all the voices instead of stopping at the first match, as the same line may be
// sounding on several.
void AudioManager::StopSpeak(LocalizedSoundBase* localizedSound) {
  if (!localizedSound) return;
  for (ManagedAudioSource& voice : dialogSources) {
    if (!voice.audio) continue;
    auto record = dialogSpeakDictionary.find(voice.audio.get());
    if (record == dialogSpeakDictionary.end() || record->second.get() != localizedSound) continue;
    voice.audio->Stop();
    record->second = nullptr;
  }
}

void AudioManager::StopAllSpeaks() {
  for (ManagedAudioSource& voice : dialogSources) {
    if (voice.audio) voice.audio->Stop();
  }
}

ManagedAudioSource* AudioManager::GetSpeechAudioSource() {
  ManagedAudioSource* voice = FindFree(dialogSources);
  if (!voice) {
    Log::Warningf("No free dialog sources found, consider adding more sources than {0}",
                  dialogSources.size());
  }
  return voice;
}

// Shares the effect voices with PlaySFX, but the caller picks the mixer group. With no clip or no
// free voice it does nothing and logs nothing.
void AudioManager::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume,
                               std::shared_ptr<AudioMixerGroup> mixerGroup, float pitch) {
  if (!clip) return;
  ManagedAudioSource* voice = FindFree(sfxSources);
  if (!voice) return;
  AudioSource& source = *voice->audio;
  source.outputAudioMixerGroup = std::move(mixerGroup);
  source.pitch = pitch;
  source.PlayOneShot(std::move(clip), volume);
}

void AudioManager::PlaySFXUIClick() {
  PlaySFX(sfxSounds ? sfxSounds->sfx_buttonClick.get() : nullptr, 1, 1);
}

void AudioManager::PlaySFXUISelect() {
  PlaySFX(sfxSounds ? sfxSounds->sfx_buttonSelect.get() : nullptr, 1, 1);
}

void AudioManager::PlayMusic(std::shared_ptr<AudioClip> musicClip, bool forceRestart,
                             float volume) {
  if (!musicClip || !musicPlayer) return;
  // The same clip already playing is left alone, and the new `volume` is then ignored too.
  if (!forceRestart && musicPlayer->isPlaying() && musicPlayer->clip == musicClip) return;
  StartMusicRoutine(FadeMusic(std::move(musicClip), volume));
}

void AudioManager::StopMusic() {
  if (!musicPlayer || !musicPlayer->isPlaying()) return;
  StartMusicRoutine(FadeOutAndStop());
}

void AudioManager::StartMusicRoutine(Routine routine) {
  // Two fades at once would both write the player's volume each frame, so the earlier one ends
  // first. The new one starts from whatever volume had been reached.
  StopRoutine(musicRoutine_);
  musicRoutine_ = StartRoutine(std::move(routine));
}

Routine AudioManager::FadeMusic(std::shared_ptr<AudioClip> clip, float target) {
  if (musicPlayer->isPlaying()) co_await FadeVolume(musicPlayer->volume, 0);
  // The player may have been destroyed during the frames the fade took, so it is checked again
  // after the wait.
  if (!musicPlayer) co_return;
  musicPlayer->volume = 0;
  musicPlayer->clip = std::move(clip);
  musicPlayer->Play();
  co_await FadeVolume(0, target);
}

Routine AudioManager::FadeOutAndStop() {
  co_await FadeVolume(musicPlayer->volume, 0);
  if (musicPlayer) musicPlayer->Stop();
}

// Moves the volume in a straight line: from 0.8 to 0, it is 0.4 halfway through. The clamp keeps a
// long last frame from overshooting the target.
Routine AudioManager::FadeVolume(float start, float target) {
  float t = 0;
  while (t < kMusicFadeSeconds) {
    if (!musicPlayer) co_return;
    t += Time::deltaTime();
    musicPlayer->volume = start + (target - start) * std::clamp(t / kMusicFadeSeconds, 0.0f, 1.0f);
    co_await wait::NextFrame();
  }
}

float AudioManager::GetSFXVolume() const {
  return sfxMuted ? 0 : sfxVolume;
}

float AudioManager::GetMusicVolume() const {
  return musicMuted ? 0 : musicVolume;
}

// Turns a fraction into decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. A fraction of 0 gives
// minus infinity.
float AudioManager::GetScaled(float volume) {
  return 20 * std::log10(volume);
}

void AudioManager::SetMixer(const char* parameter, float volume) {
  if (masterMixer) masterMixer->SetFloat(parameter, GetScaled(volume));
}

// Speech is scaled by the effects volume as well: effects at 0.5 and speech at 0.8 put speech at
// 0.4. Muting effects therefore silences speech too.
void AudioManager::ApplySFXMixer(float volPercent) {
  SetMixer("SFXVolume", volPercent);
  SetMixer("SpeechVolume", volPercent * speechVolume);
  SetMixer("EnvironmentVolume", volPercent);
}

// With `muting` set, only the mixer changes and the stored volume survives. Otherwise the value
// becomes the new setting, and 0 also sets the mute flag.
float AudioManager::SetAllSFXVolume(float volPercent, bool muting) {
  volPercent = std::clamp(volPercent, 0.0f, 1.0f);
  ApplySFXMixer(volPercent);
  if (!muting) {
    sfxVolume = volPercent;
    sfxMuted = volPercent == 0;
    SaveAudioSettings();
    // Played after the mixer has changed, so the click is heard at the new level.
    PlaySFXUIClick();
  }
  return GetSFXVolume();
}

float AudioManager::SetGlobalMusicVolume(float volPercent, bool muting) {
  volPercent = std::clamp(volPercent, 0.0f, 1.0f);
  SetMixer("MusicVolume", volPercent);
  if (!muting) {
    musicVolume = volPercent;
    musicMuted = volPercent == 0;
    SaveAudioSettings();
  }
  return GetMusicVolume();
}

float AudioManager::SetSpeechVolume(float volPercent) {
  speechVolume = std::clamp(volPercent, 0.0f, 1.0f);
  // Uses the same product as ApplySFXMixer, so a change made while effects are muted is saved but
  // stays silent.
  SetMixer("SpeechVolume", GetSFXVolume() * speechVolume);
  SaveAudioSettings();
  return speechVolume;
}

float AudioManager::MuteSFX(bool mute) {
  // The flag is set first because the returned volume depends on it. Muting at 0.7 sends 0 to the
  // mixer and keeps 0.7 in sfxVolume, which unmuting then applies again.
  sfxMuted = mute;
  SaveAudioSettings();
  return SetAllSFXVolume(mute ? 0 : sfxVolume, true);
}

float AudioManager::MuteMusic(bool mute) {
  musicMuted = mute;
  SaveAudioSettings();
  // Passing true keeps musicVolume from being overwritten with the 0 used for muting.
  return SetGlobalMusicVolume(mute ? 0 : musicVolume, true);
}

}  // namespace velbrook::hoistling
