/*
 * Finds, opens and decodes WAV and OGG files into 16-bit clips, and makes silent clips in code.
 * LoadFile checks the header on the calling thread and fills in length, channels and rate at once,
 * while a separate thread decodes the samples. The first call to data() collects them and waits if
 * needed; the other getters never wait.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"

namespace velbrook::engine {
namespace {

// Longer sounds belong in streamed music, which the game does not have.
constexpr sf_count_t kMaxFrames = sf_count_t(48000) * 60 * 10;

struct SndFileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

std::shared_ptr<Asset> LoadClipAsset(const std::string& path, const TypeInfo&, LoadContext& ctx) {
  std::string file = AudioClip::FindFile(path);
  if (file.empty()) {
    ctx.Error(fmt::format("audio clip \"{}\" not found: no {}.wav or .ogg in {} or {}", path, path,
                          Paths::GeneratedPath(), Paths::ContentPath()));
    return nullptr;
  }
  std::string error;
  auto clip = AudioClip::LoadFile(file, error);
  if (!clip) ctx.Error(error);
  return clip;
}

}  // namespace

void AudioClip::RegisterLoading() {
  Assets::RegisterLoader(TypeOf<AudioClip>(), LoadClipAsset);
}

// Out-of-range arguments are corrected rather than refused: a negative length becomes 0, a channel
// count other than 2 becomes mono, and the frequency is at least 1 so that length() never divides
// by zero.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->samples_ = std::max(0, lengthSamples);
  clip->channels_ = channels == 2 ? 2 : 1;
  clip->frequency_ = std::max(1, frequency);
  // One value per channel and frame: 44100 stereo frames take 88200 zeros.
  clip->data_.assign(size_t(clip->samples_) * size_t(clip->channels_), 0);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, std::string& error) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndFileCloser> handle(sf_open(file.c_str(), SFM_READ, &info));
  if (!handle) {
    // With a null handle libsndfile reports why the last open failed.
    error = fmt::format("{}: not a readable WAV or OGG file: {}", file, sf_strerror(nullptr));
    return nullptr;
  }
  if (info.channels < 1 || info.channels > 2) {
    error = fmt::format("{}: has {} channels; only mono and stereo sounds are supported", file,
                        info.channels);
    return nullptr;
  }
  // The cap is 28,800,000 frames, ten minutes at 48000 Hz and about 10.9 at 44100 Hz. It also
  // keeps the frame count within the int it is cast to below.
  if (info.samplerate <= 0 || info.frames < 0 || info.frames > kMaxFrames) {
    error = fmt::format("{}: unsupported length or sample rate ({} frames at {} Hz)", file,
                        info.frames, info.samplerate);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::filesystem::path(file).stem().string());
  clip->channels_ = info.channels;
  clip->frequency_ = info.samplerate;
  // The reader clips a truncated file's length to what it holds.
  clip->samples_ = static_cast<int>(info.frames);
  // Ownership moves to the decoding task, so the file stays open after this method returns and
  // closes when the task's copy is released.
  std::shared_ptr<SNDFILE> reader(handle.release(), SndFileCloser{});
  // A future from std::async blocks in its destructor, so destroying a clip before data() was
  // called waits for its decoding to end.
  clip->decoding_ = std::async(std::launch::async, [reader, info] {
    std::vector<int16_t> samples(size_t(info.frames) * size_t(info.channels));
    sf_count_t read = sf_readf_short(reader.get(), samples.data(), info.frames);
    // Fewer frames than the header announced shrink the data, so data() can hold less than
    // samples() suggests; a negative count is treated as none.
    samples.resize(size_t(std::max<sf_count_t>(read, 0)) * size_t(info.channels));
    return samples;
  });
  return clip;
}

const std::vector<int16_t>& AudioClip::data() const {
  // get() leaves the future invalid, so later calls skip this and return the stored samples.
  if (decoding_.valid()) data_ = decoding_.get();
  return data_;
}

std::string AudioClip::FindFile(const std::string& assetPath) {
  // Refuses two dots in a row anywhere in the path, which keeps lookups from climbing out of the
  // two roots but also rejects a name such as a..b.
  if (assetPath.empty() || assetPath.find("..") != std::string::npos) return "";
  // The folder outranks the extension: a generated .ogg wins over a .wav in the content folder.
  for (const std::string& root : {Paths::GeneratedPath(), Paths::ContentPath()}) {
    for (const char* extension : {".wav", ".ogg"}) {
      std::string file = root + "/" + assetPath + extension;
      if (Files::Exists(file)) return file;
    }
  }
  return "";
}

float AudioClip::length() const {
  // Divides in double because a float cannot hold every frame count above 16,777,216 exactly. For
  // example, 66150 frames at 44100 Hz give 1.5 seconds.
  return static_cast<float>(static_cast<double>(samples_) / static_cast<double>(frequency_));
}

}  // namespace velbrook::engine
