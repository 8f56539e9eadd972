/*
 * Keeps each sound as a voice in a vector of slots and drives an output backend from it. Start
 * fills a slot, at frame start Advance moves the positions and ends or wraps voices, and at frame
 * end Refresh works out gain, pitch, running and loop so that just the changes go to the backend.
 * Release is the one way a voice ends. Slots are reused but never removed, so an index stays valid
 * until its Release, while references into the vector last only until it grows.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"

namespace velbrook::engine {
namespace {

// A clip whose position is this close to its end has ended: sums of frame times are inexact.
constexpr double kEndTolerance = 1e-6;

// Divides as doubles to keep the fraction: 22050 samples at 44100 Hz give 0.5 seconds.
double LengthOf(const AudioClip& clip) {
  return static_cast<double>(clip.samples()) / static_cast<double>(clip.frequency());
}

// Advance and Refresh share this rate, so position and output move in step; a pitch of -5 clamps
// to -3 and gives 3.
float RateOf(const AudioSource& source) {
  return std::abs(std::clamp(source.pitch, -3.0f, 3.0f));
}

std::unique_ptr<AudioBackend> MakeBackend(const Engine& engine) {
  if (engine.options().headless) return std::make_unique<NullAudioBackend>();
  std::string error;
  if (auto openAl = OpenAlAudioBackend::Open(error)) return openAl;
  Log::Warningf("No audio device could be opened ({}); the game runs without sound", error);
  return std::make_unique<NullAudioBackend>();
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(MakeBackend(engine)) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() {
  return *Engine::Current().GetSystem<AudioSystem>();
}

void AudioSystem::OnFrameStart() {
  const Clock& clock = engine_.clock();
  Advance(clock.deltaTime, clock.unscaledDeltaTime);
}

void AudioSystem::OnFrameEnd() {
  for (AudioVoice& voice : voices_) {
    if (!voice.active) continue;
    if (uint32_t changes = Refresh(voice)) backend_->Update(voice, changes);
  }
  backend_->EndFrame(voices_);
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
  for (AudioVoice& voice : voices_) {
    if (!voice.active) continue;
    backend_->Stop(voice);
    // Slot numbers belong to one backend, and the null backend sets none, so an old number must
    // not carry over.
    voice.outputSlot = -1;
    backend->Start(voice);
  }
  backend_ = std::move(backend);
}

std::vector<AudioVoiceInfo> AudioSystem::Voices(const AudioSource* source) const {
  std::vector<AudioVoiceInfo> out;
  for (const AudioVoice& v : voices_) {
    if (!v.active || (source && v.source != source)) continue;
    out.push_back({v.source, v.clip->name(), v.position, v.gain, v.pitch, v.oneShot, v.paused,
                   v.outputSlot >= 0});
  }
  return out;
}

int AudioSystem::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot,
                       float volumeScale, double position) {
  int index;
  if (free_.empty()) {
    index = static_cast<int>(voices_.size());
    voices_.emplace_back();
    // Room for every voice to be free, so ending one never allocates.
    free_.reserve(voices_.size());
  } else {
    index = free_.back();
    free_.pop_back();
  }
  AudioVoice& voice = voices_[index];
  voice = AudioVoice{};
  voice.source = &source;
  voice.clip = clip;
  voice.position = position;
  voice.volumeScale = std::max(0.0f, volumeScale);
  voice.oneShot = oneShot;
  voice.active = true;
  Refresh(voice);
  ++activeCount_;
  ++source.voiceCount_;
  if (!oneShot) source.mainVoice_ = index;
  backend_->Start(voice);
  // Comes last because a handler may start another sound, which can grow voices_ and leave the
  // voice reference invalid.
  voiceStarted.Invoke(&source, clip.get());
  return index;
}

void AudioSystem::StopVoicesOf(AudioSource& source) {
  for (size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].active && voices_[i].source == &source) Release(static_cast<int>(i), false);
  }
}

void AudioSystem::SetPaused(AudioSource& source, bool paused) {
  for (AudioVoice& voice : voices_) {
    // Skipping voices already in that state counts each one once in pausedCount_, which isPlaying
    // compares with voiceCount_.
    if (!voice.active || voice.source != &source || voice.paused == paused) continue;
    voice.paused = paused;
    source.pausedCount_ += paused ? 1 : -1;
    if (uint32_t changes = Refresh(voice)) backend_->Update(voice, changes);
  }
}

void AudioSystem::Seek(int index, double position) {
  AudioVoice& voice = voices_[index];
  voice.position = std::clamp(position, 0.0, LengthOf(*voice.clip));
  backend_->Update(voice, AudioBackend::kPosition);
}

void AudioSystem::Advance(double scaledDelta, double unscaledDelta) {
  for (size_t i = 0; i < voices_.size(); ++i) {
    AudioVoice& voice = voices_[i];
    if (!voice.active || voice.paused) continue;
    const AudioSource& source = *voice.source;
    voice.position += (source.ignoreTimeScale ? unscaledDelta : scaledDelta) * RateOf(source);
    double length = LengthOf(*voice.clip);
    if (voice.position < length - kEndTolerance) continue;
    // Length 0 never loops, as fmod by 0 gives no number.
    if (!voice.oneShot && source.loop && length > 0) {
      // With length 2, position 2.3 wraps to 0.3; 1.9999995 is within the tolerance but below the
      // length, so fmod leaves it there and the next line makes it 0.
      voice.position = std::fmod(voice.position, length);
      if (voice.position > length - kEndTolerance) voice.position = 0;
      continue;
    }
    Release(static_cast<int>(i), true);
  }
}

uint32_t AudioSystem::Refresh(AudioVoice& voice) const {
  const AudioSource& source = *voice.source;
  // Clamping comes before volumeScale, so a one-shot may exceed 1: volume 0.8 at scale 2 gives 1.6
  // before the group's gain.
  float gain = source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f) * voice.volumeScale;
  if (source.outputAudioMixerGroup) gain *= source.outputAudioMixerGroup->effectiveGain();
  float pitch = RateOf(source);
  bool held = pitch == 0 || (!source.ignoreTimeScale && engine_.clock().timeScale == 0);
  bool running = !voice.paused && !held;
  bool loop = !voice.oneShot && source.loop;
  uint32_t changes = 0;
  if (gain != voice.gain) changes |= AudioBackend::kGain;
  if (pitch != voice.pitch) changes |= AudioBackend::kPitch;
  if (running != voice.running) changes |= AudioBackend::kRunning;
  if (loop != voice.loop) changes |= AudioBackend::kLoop;
  voice.gain = gain;
  voice.pitch = pitch;
  voice.running = running;
  voice.loop = loop;
  return changes;
}

// The index must be of an active voice. The backend goes first, while the voice still has its
// output slot and clip, and the counts are settled before the reset wipes source and paused.
void AudioSystem::Release(int index, bool finished) {
  AudioVoice& voice = voices_[index];
  if (finished) {
    backend_->Finish(voice);
  } else {
    backend_->Stop(voice);
  }
  AudioSource& source = *voice.source;
  --source.voiceCount_;
  if (voice.paused) --source.pausedCount_;
  if (source.mainVoice_ == index) source.mainVoice_ = -1;
  --activeCount_;
  voice = AudioVoice{};
  free_.push_back(index);
}

}  // namespace velbrook::engine
