#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace velbrook::engine {

// OpenAL Soft output: one OpenAL source per voice from a fixed pool, one buffer per clip.
// The device is checked twice a second (ALC_EXT_disconnect); when it is gone the backend closes
// it and keeps trying to open the default device again, restarting every voice under way at
// its current position. Voices keep their positions meanwhile, so nothing waits on the device.
class OpenAlAudioBackend : public AudioBackend {
 public:
  // Sources asked for; more than the game ever plays at once, with room for sounds that are
  // still playing out their last buffered samples.
  static constexpr int kSourceCount = 128;

  // Opens the default device; nothing, with the reason in `error`, when there is none.
  static std::unique_ptr<OpenAlAudioBackend> Open(std::string& error);
  ~OpenAlAudioBackend() override;

  std::string_view name() const override { return "OpenAL"; }
  void Start(AudioVoice& voice) override;
  void Update(AudioVoice& voice, uint32_t changes) override;
  void Stop(AudioVoice& voice) override;
  void Finish(AudioVoice& voice) override;
  void EndFrame(std::span<AudioVoice> voices) override;

  int sourceCount() const { return static_cast<int>(sources_.size()); }
  bool hasDevice() const { return device_ != nullptr; }
  // At the end of the frame, closes the device and opens the default one again, as after a
  // disconnection (to follow a new default device).
  void RequestReopen() { reopenRequested_ = true; }

 private:
  OpenAlAudioBackend() = default;
  bool Reopen(std::span<AudioVoice> voices, std::string& error);
  bool OpenDevice(std::string& error);
  void CloseDevice(std::span<AudioVoice> voices);
  bool DeviceConnected() const;
  ALuint BufferFor(const std::shared_ptr<AudioClip>& clip);
  int TakeSource();
  void ReleaseSource(int slot);
  void ReclaimDrained();
  void PurgeBuffers();

  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    ALuint id = 0;
  };
  // A source whose voice has ended while the device still plays its last samples.
  struct Draining {
    int slot;
    std::shared_ptr<AudioClip> clip;
  };

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool canDetectDisconnect_ = false;
  std::vector<ALuint> sources_;
  std::vector<int> freeSources_;
  std::vector<Draining> draining_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  std::chrono::steady_clock::time_point nextDeviceCheck_{};
  std::chrono::steady_clock::time_point nextPurge_{};
  bool warnedFull_ = false;
  bool warnedLost_ = false;
  bool reopenRequested_ = false;
};

}  // namespace velbrook::engine
