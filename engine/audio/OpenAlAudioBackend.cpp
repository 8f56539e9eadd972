/*
 * Plays voices through OpenAL, giving each one a source from a fixed pool and each clip a cached
 * buffer shared by its voices. A voice is tied to its source by outputSlot, an index into
 * sources_; at -1 Update, Stop and Finish pass it over. A slot is free, held by a voice or in
 * draining_, where the last samples of a finished voice play out. EndFrame takes back drained
 * slots, looks after the device and deletes buffers of clips that are gone.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/files/Log.h"

namespace velbrook::engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr auto kCheckInterval = std::chrono::milliseconds(500);
// Used instead of kCheckInterval while no device is open.
constexpr auto kRetryInterval = std::chrono::seconds(2);
constexpr auto kPurgeInterval = std::chrono::seconds(5);
// OpenAL takes no pitch of 0; a voice held still is paused instead.
constexpr float kMinPitch = 0.001f;
// A voice that ends by the game clock plays out what is left only if that is a short tail.
constexpr float kMaxTailSeconds = 0.25f;

ALint StateOf(ALuint source) {
  // A failed query leaves AL_STOPPED, so it counts as not playing.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(std::string& error) {
  std::unique_ptr<OpenAlAudioBackend> backend(new OpenAlAudioBackend());
  if (!backend->OpenDevice(error)) return nullptr;
  return backend;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  CloseDevice({});
}

bool OpenAlAudioBackend::OpenDevice(std::string& error) {
  device_ = alcOpenDevice(nullptr);
  if (!device_) {
    error = "OpenAL found no output device";
    return false;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    error = "OpenAL could not make a context on the device";
    CloseDevice({});
    return false;
  }
  canDetectDisconnect_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;
  // Clears any older error, which the first check below would otherwise take for a failure to make
  // a source.
  alGetError();
  for (int i = 0; i < kSourceCount; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    // A device may give fewer sources than asked for; the pool is then that much smaller.
    if (alGetError() != AL_NO_ERROR) break;
    // Relative, at the origin and without rolloff: distance has no effect on the sound.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    sources_.push_back(source);
  }
  if (sources_.empty()) {
    error = "the OpenAL device gives no sources";
    CloseDevice({});
    return false;
  }
  // Filled backwards because TakeSource takes from the end: for 3 sources the list is 2, 1, 0 and
  // slot 0 goes first.
  for (int slot = sourceCount() - 1; slot >= 0; --slot) freeSources_.push_back(slot);
  warnedLost_ = false;
  return true;
}

// Works with nothing open too, which EndFrame and Reopen rely on when they call it twice in a row.
void OpenAlAudioBackend::CloseDevice(std::span<AudioVoice> voices) {
  for (AudioVoice& voice : voices) voice.outputSlot = -1;
  draining_.clear();
  if (context_) {
    for (ALuint source : sources_) alSourceStop(source);
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  sources_.clear();
  freeSources_.clear();
  buffers_.clear();
  if (device_) alcCloseDevice(device_);
  context_ = nullptr;
  device_ = nullptr;
}

bool OpenAlAudioBackend::Reopen(std::span<AudioVoice> voices, std::string& error) {
  CloseDevice(voices);
  if (!OpenDevice(error)) return false;
  for (AudioVoice& voice : voices) {
    if (voice.active) Start(voice);
  }
  return true;
}

bool OpenAlAudioBackend::DeviceConnected() const {
  // Without the extension a lost device goes unnoticed until RequestReopen.
  if (!canDetectDisconnect_) return true;
  ALCint connected = 1;
  alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
  return connected != 0;
}

// Every early return leaves outputSlot at -1, so the voice advances in silence; it gets another
// try only when the device is reopened or the backend replaced.
void OpenAlAudioBackend::Start(AudioVoice& voice) {
  if (!device_) return;
  int slot = TakeSource();
  if (slot < 0) {
    if (!warnedFull_)
      Log::Warningf("All {} audio outputs are in use; a sound stays silent", sourceCount());
    warnedFull_ = true;
    return;
  }
  ALuint buffer = BufferFor(voice.clip);
  if (!buffer) {
    ReleaseSource(slot);
    return;
  }
  ALuint source = sources_[slot];
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_GAIN, voice.gain);
  alSourcef(source, AL_PITCH, std::max(voice.pitch, kMinPitch));
  alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.position));
  if (voice.running) alSourcePlay(source);
  voice.outputSlot = slot;
}

void OpenAlAudioBackend::Update(AudioVoice& voice, uint32_t changes) {
  if (voice.outputSlot < 0) return;
  ALuint source = sources_[voice.outputSlot];
  if (changes & kGain) alSourcef(source, AL_GAIN, voice.gain);
  if (changes & kPitch) alSourcef(source, AL_PITCH, std::max(voice.pitch, kMinPitch));
  if (changes & kLoop) alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
  if (changes & kPosition) alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.position));
  if (!(changes & (kRunning | kPosition))) return;
  ALint state = StateOf(source);
  if (!voice.running) {
    if (state == AL_PLAYING) alSourcePause(source);
    return;
  }
  // A source that played out a little ahead of the game clock is not started over, unless the
  // voice was moved.
  bool startable =
      state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && (changes & kPosition));
  // A playing source is left out, as alSourcePlay would start it over from the beginning.
  if (startable) alSourcePlay(source);
}

void OpenAlAudioBackend::Stop(AudioVoice& voice) {
  if (voice.outputSlot < 0) return;
  ReleaseSource(voice.outputSlot);
  voice.outputSlot = -1;
}

void OpenAlAudioBackend::Finish(AudioVoice& voice) {
  if (voice.outputSlot < 0) return;
  int slot = voice.outputSlot;
  voice.outputSlot = -1;
  ALuint source = sources_[slot];
  float offset = 0;
  alGetSourcef(source, AL_SEC_OFFSET, &offset);
  // A 2 second clip read at 1.9 has a tail of 0.1 and plays out; at 1.5 the rest is cut off.
  bool shortTail = voice.clip->length() - offset <= kMaxTailSeconds;
  if (StateOf(source) != AL_PLAYING || !shortTail) {
    ReleaseSource(slot);
    return;
  }
  // A source left looping would never stop, and its slot would never come back.
  alSourcei(source, AL_LOOPING, AL_FALSE);
  draining_.push_back({slot, voice.clip});
}

void OpenAlAudioBackend::EndFrame(std::span<AudioVoice> voices) {
  auto now = SteadyClock::now();
  if (device_) ReclaimDrained();
  if (now >= nextDeviceCheck_ || reopenRequested_) {
    if (device_ && !DeviceConnected()) {
      Log::Warning("The audio device was disconnected; trying to open it again");
      CloseDevice(voices);
    }
    // The request is cleared whether or not opening works; after that the missing device itself
    // keeps the retries going.
    if (std::exchange(reopenRequested_, false)) CloseDevice(voices);
    if (!device_) {
      std::string error;
      if (Reopen(voices, error)) {
        Log::Info("The audio device is open again");
      } else if (!warnedLost_) {
        Log::Warningf("No audio device ({}); sounds stay silent until one appears", error);
        warnedLost_ = true;
      }
    }
    nextDeviceCheck_ = now + (device_ ? kCheckInterval : kRetryInterval);
  }
  if (device_ && now >= nextPurge_) {
    PurgeBuffers();
    nextPurge_ = now + kPurgeInterval;
  }
}

ALuint OpenAlAudioBackend::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) {
    // The key is a bare address, so the weak pointer tells whether the entry is still for this
    // clip.
    if (!it->second.clip.expired()) return it->second.id;
    // An earlier clip at the same address is gone.
    alDeleteBuffers(1, &it->second.id);
    buffers_.erase(it);
  }
  if (clip->data().empty()) return 0;
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(id, format, clip->data().data(),
               static_cast<ALsizei>(clip->data().size() * sizeof(int16_t)), clip->frequency());
  if (alGetError() != AL_NO_ERROR) {
    Log::Warningf("OpenAL did not take the sound {}; it stays silent", clip->name());
    alDeleteBuffers(1, &id);
    return 0;
  }
  // Just accepted sounds are cached, so a refused one is tried and warned about again at its next
  // Start.
  buffers_[clip.get()] = {clip, id};
  return id;
}

int OpenAlAudioBackend::TakeSource() {
  if (freeSources_.empty()) ReclaimDrained();
  if (freeSources_.empty()) return -1;
  int slot = freeSources_.back();
  freeSources_.pop_back();
  return slot;
}

void OpenAlAudioBackend::ReleaseSource(int slot) {
  // Stopped first because OpenAL does not change the buffer of a playing source; detached so the
  // buffer can be deleted later.
  alSourceStop(sources_[slot]);
  alSourcei(sources_[slot], AL_BUFFER, 0);
  freeSources_.push_back(slot);
}

void OpenAlAudioBackend::ReclaimDrained() {
  std::erase_if(draining_, [this](const Draining& d) {
    if (StateOf(sources_[d.slot]) == AL_PLAYING) return false;
    ReleaseSource(d.slot);
    return true;
  });
}

void OpenAlAudioBackend::PurgeBuffers() {
  // Voices and draining_ hold their clips, so an expired clip has no source left on its buffer.
  std::erase_if(buffers_, [](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    alDeleteBuffers(1, &entry.second.id);
    return true;
  });
}

}  // namespace velbrook::engine
