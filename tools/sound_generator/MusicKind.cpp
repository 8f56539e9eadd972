// Short looping tunes: a mallet melody over a soft bass, with an echo. In a loop, the ringing of
// the last notes and the echo wrap round to the start, so the tune repeats without a seam.
#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <vector>

#include "tools/sound_generator/Prng.h"
#include "tools/sound_generator/SynthKinds.h"
#include "tools/sound_generator/Voices.h"

namespace velbrook::hoistling::tools {
namespace {

// Within this, a tune's length counts as matching the duration.
constexpr double kLengthTolerance = 0.002;

// Slot k starts at k times the slot length. At the default tempo of 96 and step of 0.5, a slot is
// 0.3125 s, so slot 4 starts at 1.25 s, frame 55125. Each sounding note draws its strength from
// the caller's generator, so inserting a note changes the strengths of the notes after it.
void AddLine(Samples& out, const std::vector<std::optional<int>>& notes, double slotSeconds,
             double rootHz, double decay, std::span<const Partial> partials, Prng& random,
             bool wrap) {
  for (size_t k = 0; k < notes.size(); ++k) {
    // A rest keeps its slot of time but draws no random number.
    if (!notes[k]) continue;
    const Strike strike{rootHz * SemitoneRatio(*notes[k]), random.Range(0.8, 1.0), decay, 0.006};
    AddStrike(out, FrameCount(static_cast<double>(k) * slotSeconds), strike, partials, wrap);
  }
}

// Both taps read `dry`, so the second is not an echo of the first. An amount of 0.22 gives gains
// of 0.22 and 0.0484.
Samples AddEcho(const Samples& dry, size_t delay, double amount, bool wrap) {
  Samples wet = dry;
  const size_t n = dry.size();
  for (int tap = 1; tap <= 2; ++tap) {
    const double gain = std::pow(amount, tap);
    const size_t shift = delay * static_cast<size_t>(tap);
    for (size_t i = 0; i < n; ++i) {
      // Without wrapping, frames before the shift have no earlier sample to repeat.
      if (!wrap && i < shift) continue;
      // Adding n before subtracting keeps the unsigned index from passing below zero. With n = 10,
      // shift = 13 and i = 1, the source is (1 + 10 - 3) % 10 = 8. Empty input never gets here, so
      // there is no modulo by zero.
      wet[i] += gain * dry[(i + n - shift % n) % n];
    }
  }
  return wet;
}

}  // namespace

Samples RenderMusic(EffectParams& p, const RenderContext& c) {
  const double tempo = p.Number("tempo", 96.0, 40.0, 220.0);
  const double step = p.Number("step", 0.5, 0.125, 4.0);
  const double root = p.Number("frequency", 523.25, 60.0, 2000.0);
  const double noteDecay = p.Number("note_decay", 0.45, 0.02, 5.0);
  const std::vector<std::optional<int>> melody = p.Notes("melody");
  const std::vector<std::optional<int>> bass = p.Notes("bass");
  const double bassStep = p.Number("bass_step", 1.0, 0.125, 8.0);
  const double bassDecay = p.Number("bass_decay", 0.8, 0.02, 5.0);
  const double bassGain = p.Number("bass_gain", 0.55, 0.0, 1.0);
  const double echo = p.Number("echo", 0.22, 0.0, 0.8);
  const double echoDelay = p.Number("echo_delay", 0.75, 0.05, 4.0);
  if (melody.empty()) p.Fail("parameter 'melody' is required and must not be empty");
  const double beat = 60.0 / tempo;
  const double tuneSeconds = static_cast<double>(melody.size()) * step * beat;
  // The notes set the length and are not stretched to fit. Sixteen notes of half a beat at tempo
  // 96 last 16 * 0.5 * 0.625 = 5 s.
  if (std::fabs(tuneSeconds - c.duration) > kLengthTolerance) {
    p.Fail(fmt::format("the melody lasts {:.4f} s but the duration is {:.4f} s", tuneSeconds,
                       c.duration));
  }
  const double bassSeconds = static_cast<double>(bass.size()) * bassStep * beat;
  // The bass may be left out, but when given it must end with the melody.
  if (!bass.empty() && std::fabs(bassSeconds - tuneSeconds) > kLengthTolerance) {
    p.Fail(
        fmt::format("the bass lasts {:.4f} s but the melody {:.4f} s", bassSeconds, tuneSeconds));
  }
  // Both lines share this generator and the melody draws first. Swapping the two calls would
  // change the strengths for a given seed.
  Prng random(c.seed);
  Samples out(c.frames);
  AddLine(out, melody, step * beat, root, noteDecay, kMalletPartials, random, c.loop);
  Samples low(c.frames);
  // A quarter of the root frequency puts the bass two octaves down. It has its own buffer so that
  // its gain can be set on the whole line.
  AddLine(low, bass, bassStep * beat, root / 4.0, bassDecay, kBassPartials, random, c.loop);
  AddAt(out, low, 0, bassGain);
  if (echo <= 0.0) return out;
  // The delay is counted in beats, so the echo keeps its rhythm when the tempo changes: 0.75 beats
  // at tempo 96 is about 0.47 s.
  return AddEcho(out, FrameCount(echoDelay * beat), echo, c.loop);
}

}  // namespace velbrook::hoistling::tools
