#pragma once

#include <memory>

#include "engine/core/TweenTargets.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;
template <class T>
class TypeDescriber;

// Plays its clip, and any number of one-shots on top, routed to a mixer group. The source counts
// as playing while any of its sounds still sounds and it is not paused.
//
// Play positions run on unscaled time, so sounds go on while the game clock is frozen (a hint
// video sets time scale 0 and still speaks); a source with `ignoreTimeScale` cleared follows
// the scaled clock instead and holds still at time scale 0. Pitch scales the rate: at pitch 2 a
// clip lasts half its length. A negative pitch plays forwards at its magnitude. Disabling the
// source stops it; enabling it with `playOnAwake` plays its clip.
class AudioSource : public Behaviour, public IVolumeTarget {
 public:
  std::shared_ptr<AudioClip> clip;
  // 0..1, applied to the clip and to one-shots.
  float volume = 1;
  float tweenVolume() const override { return volume; }
  void SetTweenVolume(float v) override { volume = v; }
  // -3..3; applies to every sound of the source at once.
  float pitch = 1;
  // The clip starts over at its end; one-shots never loop.
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  bool ignoreTimeScale = true;

  // Starts the clip from the beginning (or from the time set while stopped) and resumes
  // paused one-shots.
  void Play();
  void Pause();
  void UnPause();
  // Stops the clip and every one-shot.
  void Stop();
  // Plays a clip once at volume * volumeScale, overlapping whatever else the source plays.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

  bool isPlaying() const { return voiceCount_ > pausedCount_; }
  // Seconds into the clip; while it is not under way, where the next Play starts (0 unless set).
  float time() const;
  // Moves the clip's play position; while stopped, sets where the next Play starts.
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeDescriber<AudioSource>& d);

 private:
  friend class AudioSystem;
  bool CanPlay() const;

  int mainVoice_ = -1;
  int voiceCount_ = 0;
  int pausedCount_ = 0;
  double startTime_ = 0;
};

}  // namespace velbrook::engine
