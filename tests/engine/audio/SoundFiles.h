/*
 * Creates audio files for tests: it makes the folder, computes a 440 Hz sine at half of full scale
 * and writes it through libsndfile, returning false if the file can't be opened or is written
 * short.
 */
#pragma once

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace velbrook::test {

// Writes a sine tone; `format` is a libsndfile major and minor format, 16-bit WAV by default.
inline bool WriteTone(const std::string& path, double seconds, int channels = 1,
                      int frequency = 22050, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SF_INFO info{};
  info.samplerate = frequency;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  sf_count_t frames = static_cast<sf_count_t>(std::llround(seconds * frequency));
  // Samples are interleaved, so in stereo the second channel of frame 3 sits at index 7.
  std::vector<float> samples(static_cast<size_t>(frames * channels));
  for (sf_count_t i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c)
      samples[size_t(i * channels + c)] = 0.5f * std::sin(6.2831853f * 440.0f * i / frequency);
  }
  // This call counts frames, not single samples.
  bool ok = sf_writef_float(file, samples.data(), frames) == frames;
  sf_close(file);
  return ok;
}

}  // namespace velbrook::test
