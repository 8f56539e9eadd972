#pragma once

#include <filesystem>
#include <vector>

namespace velbrook::hoistling::tools {

struct Audio {
  int sampleRate = 0;
  // Mono; a file with more channels is mixed down.
  std::vector<float> samples;
};

// 16-bit mono WAV files through libsndfile. Errors throw std::runtime_error naming the file.
class WavFile {
 public:
  // Writes through a temporary file and a rename, so a failed run leaves no half-written WAV.
  static void Write(const std::filesystem::path& path, const std::vector<float>& samples,
                    int sampleRate);
  static Audio Read(const std::filesystem::path& path);
};

}  // namespace velbrook::hoistling::tools
