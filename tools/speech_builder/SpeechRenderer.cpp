#include "tools/speech_builder/SpeechRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/sound_generator/EffectSynth.h"
#include "tools/sound_generator/Signal.h"
#include "tools/sound_generator/Subprocess.h"
#include "tools/speech_builder/LocaleTables.h"

namespace velbrook::hoistling::tools {
namespace {

// The soft female variant: no roughness, a little breath and a narrow, friendly pitch range.
// Every language speaks with it, so the game keeps one voice.
constexpr const char* kVariant = "+f5";
// Slower than espeak-ng's 175 words a minute, with a short pause between words, and only a
// touch above its pitch (the variant is already high): a calm pace a small child can follow.
constexpr const char* kPitch = "55";
constexpr const char* kWordsPerMinute = "140";
constexpr const char* kWordGap = "1";
constexpr double kSecondsPerCharacter = 0.075;
constexpr double kShortestTone = 0.8;
constexpr double kEdgeFade = 0.005;

// Rewrites the samples in place, using a copy in the Samples type that the signal helpers take.
void Normalise(Audio& audio, const std::string& label) {
  Samples samples(audio.samples.begin(), audio.samples.end());
  const double peak = MeasureLevels(samples).peak;
  // Catches a run that succeeded but gave an empty or silent file. It also keeps the division
  // below away from a peak of zero, which would blow up the gain.
  if (samples.empty() || peak < 1e-4) {
    throw std::runtime_error(fmt::format("{}: espeak-ng produced no sound", label));
  }
  ApplyFades(samples, kEdgeFade, kEdgeFade);
  // A peak of 0.25 gives a gain of 4 * kPeakTarget, so quiet and loud voices end up at a similar
  // level.
  const double gain = kPeakTarget / peak;
  std::transform(samples.begin(), samples.end(), audio.samples.begin(),
                 [gain](double s) { return static_cast<float>(s * gain); });
}

}  // namespace

SpeechRenderer::SpeechRenderer(std::optional<std::filesystem::path> espeak)
    : espeak(std::move(espeak)) {}

std::string SpeechRenderer::VoiceFor(const std::string& locale) {
  if (locale == "da") return "da";
  if (locale == "en") return "en-gb";
  if (locale == "fr") return "fr-fr";
  // Speak asks for the voice before it starts the program, so an unknown locale fails without
  // leaving a scratch file. Tones never come here and accept any locale.
  throw std::runtime_error(fmt::format("no espeak-ng voice for locale '{}'", locale));
}

double SpeechRenderer::ToneSeconds(const std::string& text) {
  // 10 characters would give 0.75 s and are raised to 0.8 s; 40 characters give 3 s.
  return std::max(kShortestTone, kSecondsPerCharacter * static_cast<double>(CountCharacters(text)));
}

Audio SpeechRenderer::Tone(double seconds) {
  // A quiet hum with a gentle waver, so a missing voice is noticed but never startles.
  const nlohmann::json tone = {{"name", "speech_tone"}, {"kind", "tone"}, {"duration", seconds},
                               {"frequency", 392},      {"harmonics", 2}, {"vibrato_rate", 4},
                               {"vibrato_depth", 0.15}, {"attack", 0.1},  {"release", 0.2},
                               {"volume", 0.35}};
  return {kSampleRate, RenderEffect(tone, "speech_tone").samples};
}

Audio SpeechRenderer::Speak(const std::string& locale, const std::string& text,
                            const std::filesystem::path& scratch, const std::string& label) const {
  // "--" ends the options, so a line that starts with '-' is still only text to speak.
  const ProcessResult run =
      RunProcess({espeak->string(), "-v", VoiceFor(locale) + kVariant, "-p", kPitch, "-s",
                  kWordsPerMinute, "-g", kWordGap, "-w", scratch.string(), "--", text});
  if (run.exitCode != 0) {
    std::filesystem::remove(scratch);
    throw std::runtime_error(
        fmt::format("{}: espeak-ng failed (exit {}): {}", label, run.exitCode, run.output));
  }
  Audio audio = WavFile::Read(scratch);
  std::filesystem::remove(scratch);
  Normalise(audio, label);
  return audio;
}

void SpeechRenderer::Render(const std::string& locale, const std::string& text,
                            const std::filesystem::path& output, const std::string& label) const {
  // The scratch name is built from the output path, so parallel calls for different lines do not
  // overwrite each other's files.
  const Audio audio =
      espeak ? Speak(locale, text, output.string() + ".espeak", label) : Tone(ToneSeconds(text));
  // The rate travels with the samples: speech keeps the rate of espeak-ng's file and is not
  // resampled, while tones use kSampleRate.
  WavFile::Write(output, audio.samples, audio.sampleRate);
}

}  // namespace velbrook::hoistling::tools
