#pragma once

#include "engine/audio/AudioBackend.h"

namespace velbrook::engine {

// No output at all: headless runs and tests. Play positions, gains and pitches are still kept
// exactly by the audio system, so tests read what would be heard (AudioSystem::Voices).
class NullAudioBackend : public AudioBackend {
 public:
  std::string_view name() const override { return "null"; }
  void Start(AudioVoice&) override {}
  void Update(AudioVoice&, uint32_t) override {}
  void Stop(AudioVoice&) override {}
  void Finish(AudioVoice&) override {}
  void EndFrame(std::span<AudioVoice>) override {}
};

}  // namespace velbrook::engine
