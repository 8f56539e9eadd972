#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/loop/EngineSystem.h"
#include "engine/core/object/Event.h"

namespace velbrook::engine {

class AudioClip;
class AudioSource;
class Engine;

// What a voice is doing, for tests and diagnostics.
struct AudioVoiceInfo {
  const AudioSource* source = nullptr;
  std::string clip;
  double position = 0;
  float gain = 0;
  float pitch = 1;
  bool oneShot = false;
  bool paused = false;
  // The backend gave it an output (never on the null backend).
  bool audible = false;
};

// Every sound under way. Play positions advance at the start of each frame by the frame's time
// (scaled or unscaled, per source) times the pitch, so a clip of length L started in a frame at
// game time T has ended in the first frame whose time is at least T + L / pitch. At the end of
// each frame gains (source volume, mute, mixer groups) and pitches are worked out and handed to
// the backend: OpenAL Soft in a window, the null backend headless or when no device opens.
class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  static AudioSystem& Get();

  void OnFrameStart() override;
  void OnFrameEnd() override;

  std::string_view backendName() const { return backend_->name(); }
  // Moves every voice under way to the new backend.
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() const { return *backend_; }

  // The voices of one source, or of all when null, in start order of their slots.
  std::vector<AudioVoiceInfo> Voices(const AudioSource* source = nullptr) const;
  int activeVoiceCount() const { return activeCount_; }

  // Raised whenever a clip or one-shot starts.
  Event<AudioSource*, AudioClip*> voiceStarted;

 private:
  friend class AudioSource;
  int Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale,
            double position);
  void StopVoicesOf(AudioSource& source);
  void SetPaused(AudioSource& source, bool paused);
  double Position(int voice) const { return voices_[voice].position; }
  void Seek(int voice, double position);

  void Advance(double scaledDelta, double unscaledDelta);
  // Works out the voice's output state; returns the Change bits that differ from before.
  uint32_t Refresh(AudioVoice& voice) const;
  void Release(int voice, bool finished);

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioVoice> voices_;
  std::vector<int> free_;
  int activeCount_ = 0;
};

}  // namespace velbrook::engine
