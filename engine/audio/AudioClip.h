#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files/Asset.h"

namespace velbrook::engine {

// Decoded sound: 16-bit samples, mono or stereo, interleaved.
//
// Asset paths name files without their extension, looked for as PATH.wav, then PATH.ogg, first
// in the generated folder and then in the content folder: "asset:sounds/ui_click" is
// <generated>/sounds/ui_click.wav, "asset:speech/en/Speak_General/EP1_Primer" a spoken line.
class AudioClip : public Asset {
 public:
  // How this kind is loaded (and checked by --validate); its folder's module calls this.
  static void RegisterLoading();
  // A silent clip made in code.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                           int frequency);
  // Reads a WAV or OGG file's header and decodes its samples on a thread of their own, so that
  // a scene naming many sounds starts without waiting for them; on failure returns nothing and
  // says why in `error`.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& file, std::string& error);
  // The file an asset path names, or "" when there is none.
  static std::string FindFile(const std::string& assetPath);

  // Seconds.
  float length() const;
  // Sample frames per channel.
  int samples() const { return samples_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Waits for the decoding when it is still under way. Main thread only.
  const std::vector<int16_t>& data() const;

 private:
  mutable std::vector<int16_t> data_;
  mutable std::future<std::vector<int16_t>> decoding_;
  int samples_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
};

}  // namespace velbrook::engine
