/*
 * Turns calls on a source into voices of the AudioSystem, which does the actual playing. Besides
 * its settings the source holds the index of its clip's voice, two counts that the system keeps up
 * to date, and the start time for the next Play. Play and PlayOneShot first pass CanPlay, and
 * disabling the source ends all its voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void AudioSource::Describe(TypeDescriber<AudioSource>& d) {
  d.Base<Behaviour>()
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Field("ignoreTimeScale", &AudioSource::ignoreTimeScale)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("Stop", &AudioSource::Stop);
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Log::Warningf("Can not play a disabled audio source ({})", gameObject().Path());
  return false;
}

void AudioSource::Play() {
  // A refused Play leaves startTime_ alone, so a time set while disabled still counts later.
  if (!CanPlay()) return;
  AudioSystem& audio = AudioSystem::Get();
  if (mainVoice_ >= 0) audio.Release(mainVoice_, false);
  audio.SetPaused(*this, false);
  double start = std::exchange(startTime_, 0.0);
  // The clip may have been swapped for a shorter one since SetTime: 8 seconds set, then a 5 second
  // clip, starts at 5.
  if (clip) audio.Start(*this, clip, false, 1, std::min<double>(start, clip->length()));
}

void AudioSource::Pause() {
  if (voiceCount_ > 0) AudioSystem::Get().SetPaused(*this, true);
}

void AudioSource::UnPause() {
  if (pausedCount_ > 0) AudioSystem::Get().SetPaused(*this, false);
}

void AudioSource::Stop() {
  // Clears the time even when nothing plays, so Stop after SetTime makes the next Play start at 0.
  startTime_ = 0;
  if (voiceCount_ > 0) AudioSystem::Get().StopVoicesOf(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Warning("PlayOneShot was called with a null AudioClip.");
    return;
  }
  if (!CanPlay()) return;
  // One-shots leave mainVoice_ alone, so time and SetTime keep following the clip.
  AudioSystem::Get().Start(*this, std::move(oneShot), true, volumeScale, 0);
}

float AudioSource::time() const {
  if (mainVoice_ < 0) return static_cast<float>(startTime_);
  return static_cast<float>(AudioSystem::Get().Position(mainVoice_));
}

void AudioSource::SetTime(float seconds) {
  double t = std::max(0.0f, seconds);
  if (mainVoice_ >= 0) {
    AudioSystem::Get().Seek(mainVoice_, t);
    return;
  }
  startTime_ = clip ? std::min<double>(t, clip->length()) : t;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace velbrook::engine
