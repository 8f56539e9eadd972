#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/AudioVoice.h"

namespace velbrook::engine {

// Where voices sound. The audio system keeps every voice's play position itself; a backend
// only mirrors what the system tells it, so it can drop or lose its device without the game
// noticing.
class AudioBackend {
 public:
  enum Change : uint32_t {
    kGain = 1u << 0,
    kPitch = 1u << 1,
    kRunning = 1u << 2,
    kLoop = 1u << 3,
    kPosition = 1u << 4,
  };

  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;
  // The voice begins to sound from its position, with its output state.
  virtual void Start(AudioVoice& voice) = 0;
  // `changes` is a set of Change bits naming the output fields that changed.
  virtual void Update(AudioVoice& voice, uint32_t changes) = 0;
  // Stopped on request: silent at once.
  virtual void Stop(AudioVoice& voice) = 0;
  // Reached its end by the game clock; what is still buffered may play out.
  virtual void Finish(AudioVoice& voice) = 0;
  // Once per frame, after the voices were brought up to date.
  virtual void EndFrame(std::span<AudioVoice> voices) = 0;
};

}  // namespace velbrook::engine
