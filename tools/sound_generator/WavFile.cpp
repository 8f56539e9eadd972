/*
 * Moves mono float samples to and from WAV files through libsndfile. Writing converts to 16-bit
 * integers, fills a temporary file beside the target, closes it and then renames it into place.
 * Reading takes whatever channel count libsndfile reports and averages each frame down to one
 * value. Both directions hold the whole file in memory.
 */
#include "tools/sound_generator/WavFile.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace velbrook::hoistling::tools {
namespace {

// Lets unique_ptr close the file on every way out, including the throws; it is not called for a
// null handle.
struct CloseFile {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using FileHandle = std::unique_ptr<SNDFILE, CloseFile>;

// Full scale is 32767 on both sides, so -32768 is never produced. 0.5 becomes 16383.5 and rounds
// to 16384, while 1.2 is clamped to 32767 instead of wrapping round to a negative value.
short ToPcm(float sample) {
  const long v = std::lround(static_cast<double>(sample) * 32767.0);
  return static_cast<short>(std::clamp(v, -32767L, 32767L));
}

}  // namespace

void WavFile::Write(const std::filesystem::path& path, const std::vector<float>& samples,
                    int sampleRate) {
  const std::filesystem::path temporary = path.string() + ".part";
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  {
    // The enclosing block ends the handle's life before the rename, because closing is what
    // completes the file on disk.
    FileHandle file(sf_open(temporary.c_str(), SFM_WRITE, &info));
    if (!file) {
      throw std::runtime_error(
          fmt::format("cannot write {}: {}", temporary.string(), sf_strerror(nullptr)));
    }
    // A PEAK chunk carries a time stamp, which would make two identical runs differ.
    sf_command(file.get(), SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm);
    const auto written =
        sf_write_short(file.get(), pcm.data(), static_cast<sf_count_t>(pcm.size()));
    // A short count means that not all samples were accepted, so the throw comes before the rename
    // and the target keeps its old content.
    if (written != static_cast<sf_count_t>(pcm.size())) {
      throw std::runtime_error(
          fmt::format("cannot write {}: {}", temporary.string(), sf_strerror(file.get())));
    }
  }
  std::error_code error;
  // The temporary name only adds a suffix to the target, so both are in the same folder and the
  // rename need not cross file systems.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary);
    throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), error.message()));
  }
}

Audio WavFile::Read(const std::filesystem::path& path) {
  SF_INFO info{};
  FileHandle file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) {
    throw std::runtime_error(
        fmt::format("cannot read {}: {}", path.string(), sf_strerror(nullptr)));
  }
  std::vector<float> interleaved(static_cast<size_t>(info.frames * info.channels));
  const auto read = sf_readf_float(file.get(), interleaved.data(), info.frames);
  Audio audio;
  audio.sampleRate = info.samplerate;
  // Sized by the frames really read, which may be fewer than the header announced.
  audio.samples.resize(static_cast<size_t>(read));
  for (size_t frame = 0; frame < audio.samples.size(); ++frame) {
    float sum = 0.0f;
    // Samples of one frame lie next to each other. A stereo frame of 0.5 and -0.1 sums to 0.4 and
    // is stored as 0.2.
    for (int ch = 0; ch < info.channels; ++ch) sum += interleaved[frame * info.channels + ch];
    audio.samples[frame] = sum / static_cast<float>(info.channels);
  }
  return audio;
}

}  // namespace velbrook::hoistling::tools
