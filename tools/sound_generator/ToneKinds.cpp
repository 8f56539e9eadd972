// Pitched voices: plain tones, chirps, mouse squeaks, springs, jingles and motor hums.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sound_generator/Filters.h"
#include "tools/sound_generator/Prng.h"
#include "tools/sound_generator/SynthKinds.h"
#include "tools/sound_generator/Voices.h"

namespace velbrook::hoistling::tools {
namespace {

constexpr double kMaxHz = 12000.0;

double Seconds(size_t frame) {
  return static_cast<double>(frame) / kSampleRate;
}

// Soft, slightly nasal voice used by squeaks and springs: mostly sine, a little overtone.
double SoftVoice(double phase) {
  return std::sin(phase) + 0.22 * std::sin(2.0 * phase) + 0.06 * std::sin(3.0 * phase);
}

// Quick rise, long fall over one syllable, `u` in 0..1.
double SyllableEnvelope(double u) {
  return SmoothStep(u / 0.18) * (1.0 - SmoothStep((u - 0.5) / 0.5));
}

// `slot` is the time from one syllable's start to the next, and `length` is the part of it that
// sounds.
struct Syllables {
  int count;
  double slot;
  double length;
};

// Several syllables leave a fifth of each slot silent: three in 0.9 s start 0.3 s apart and sound
// for 0.24 s. A single one fills the whole duration.
Syllables SplitIntoSyllables(int count, double duration) {
  const double slot = duration / count;
  return {count, slot, count == 1 ? duration : slot * 0.8};
}

// Semitones above the root within one octave. A name other than the first two gives the pentatonic
// scale.
std::vector<int> ScaleSteps(const std::string& scale) {
  if (scale == "major") return {0, 2, 4, 5, 7, 9, 11};
  if (scale == "arpeggio") return {0, 4, 7};
  return {0, 2, 4, 7, 9};
}

// Degrees beyond the scale continue an octave higher: degree 6 of the five-step pentatonic is 2 +
// 12 = 14 semitones. The degree must not be negative.
int Degree(const std::vector<int>& steps, int degree) {
  const int size = static_cast<int>(steps.size());
  return steps[degree % size] + 12 * (degree / size);
}

std::vector<std::optional<int>> ScaleRun(EffectParams& p) {
  const int notes = p.Integer("notes", 5, 1, 24);
  const std::vector<int> steps =
      ScaleSteps(p.Choice("scale", "pentatonic", {"pentatonic", "major", "arpeggio"}));
  const std::string direction = p.Choice("direction", "up", {"up", "down", "updown"});
  std::vector<std::optional<int>> run;
  for (int k = 0; k < notes; ++k) {
    int degree = k;
    if (direction == "down") degree = notes - 1 - k;
    // Climbs and returns to the root. Five notes give degrees 0, 1, 2, 1, 0; six play the top one
    // twice: 0, 1, 2, 2, 1, 0.
    if (direction == "updown") degree = std::min(k, notes - 1 - k);
    run.emplace_back(Degree(steps, degree));
  }
  return run;
}

}  // namespace

// For a loop it returns before reading the parameter; an attack of 0 means full level from the
// first frame. Otherwise the fallback is capped so that it stays within a very short sound.
double ReadAttack(EffectParams& params, const RenderContext& context, double fallback) {
  if (context.loop) return 0.0;
  return params.Number("attack", std::min(fallback, context.duration), 0.0, context.duration);
}

// A loop gets 0, which AttackDecay treats as a held level.
double ReadDecay(EffectParams& params, const RenderContext& context, double fallback) {
  if (context.loop) return 0.0;
  return params.Number("decay", fallback, 0.0, 60.0);
}

double LoopFrequency(double hz, const RenderContext& context) {
  if (!context.loop) return hz;
  // 90 Hz in a 1.234 s loop is 111.06 cycles, so it becomes 111 cycles, about 89.95 Hz. The lower
  // limit of one cycle keeps slow rates from rounding to 0 and standing still.
  return std::max(1.0, std::round(hz * context.duration)) / context.duration;
}

Samples RenderTone(EffectParams& p, const RenderContext& c) {
  const double from = p.Number("frequency", 440.0, 20.0, kMaxHz);
  const double to = p.Number("frequency_end", from, 20.0, kMaxHz);
  const int harmonics = p.Integer("harmonics", 1, 1, 16);
  const double vibratoRate = p.Number("vibrato_rate", 0.0, 0.0, 40.0);
  const double vibratoDepth = p.Number("vibrato_depth", 0.0, 0.0, 12.0);
  const double attack = ReadAttack(p, c, 0.005);
  const double decay = ReadDecay(p, c, 0.0);
  Samples out(c.frames);
  double phase = 0.0;
  for (size_t i = 0; i < c.frames; ++i) {
    const double t = Seconds(i);
    // The vibrato is measured in semitones and multiplies the glide, so it sounds equally wide at
    // low and high pitch.
    const double hz = Glide(from, to, t / c.duration) *
                      SemitoneRatio(vibratoDepth * std::sin(kTwoPi * vibratoRate * t));
    out[i] = Harmonics(phase, hz, harmonics, 2.0) * AttackDecay(t, attack, decay);
    // The phase is summed from the current frequency. Computing it as frequency times t would bend
    // the pitch wrongly while the frequency is moving.
    phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi);
  }
  return out;
}

// Each syllable repeats the whole glide with its own envelope, and the gaps between syllables stay
// at zero.
Samples RenderChirp(EffectParams& p, const RenderContext& c) {
  const double from = p.Number("frequency", 600.0, 20.0, kMaxHz);
  const double to = p.Number("frequency_end", from * 2.0, 20.0, kMaxHz);
  const double curve = p.Number("curve", 1.0, 0.2, 5.0);
  const Syllables s = SplitIntoSyllables(p.Integer("count", 1, 1, 12), c.duration);
  Samples out(c.frames);
  const size_t length = FrameCount(s.length);
  for (int k = 0; k < s.count; ++k) {
    const size_t start = FrameCount(k * s.slot);
    double phase = 0.0;
    // The second test guards the end of the buffer, since start and length are rounded to frames
    // separately.
    for (size_t j = 0; j < length && start + j < out.size(); ++j) {
      const double u = static_cast<double>(j) / static_cast<double>(length);
      // `curve` shifts where the glide happens. With 2, the middle of the syllable has covered
      // only a quarter of it: from 600 to 1200 Hz, about 714 Hz.
      const double hz = Glide(from, to, std::pow(u, curve));
      out[start + j] = (std::sin(phase) + 0.15 * std::sin(2.0 * phase)) * SmoothStep(u / 0.1) *
                       std::pow(1.0 - u, 1.5);
      phase += kTwoPi * hz / kSampleRate;
    }
  }
  return out;
}

// Glide, bend and vibrato are all added up in semitones and turned into a frequency once per
// frame.
Samples RenderSqueak(EffectParams& p, const RenderContext& c) {
  const double from = p.Number("frequency", 1400.0, 100.0, 6000.0);
  const double to = p.Number("frequency_end", from, 100.0, 6000.0);
  const double bend = p.Number("bend", 4.0, -24.0, 24.0);
  const double stepUp = p.Number("step", 0.0, -12.0, 12.0);
  const double vibratoRate = p.Number("vibrato_rate", 16.0, 0.0, 40.0);
  const double vibratoDepth = p.Number("vibrato_depth", 0.3, 0.0, 6.0);
  const Syllables s = SplitIntoSyllables(p.Integer("count", 1, 1, 8), c.duration);
  Prng random(c.seed);
  Samples out(c.frames);
  const size_t length = FrameCount(s.length);
  // An octave, such as 1400 to 2800 Hz, gives 12; equal ends give 0.
  const double glide = 12.0 * std::log2(to / from);
  for (int k = 0; k < s.count; ++k) {
    const size_t start = FrameCount(k * s.slot);
    // Later syllables move by `stepUp` semitones each, and random detuning keeps them from
    // sounding identical. A single syllable draws nothing, so the seed then makes no difference.
    const double offset = k * stepUp + (s.count > 1 ? random.Range(-0.6, 0.6) : 0.0);
    double phase = 0.0;
    for (size_t j = 0; j < length && start + j < out.size(); ++j) {
      const double u = static_cast<double>(j) / static_cast<double>(length);
      const double t = Seconds(j);
      // The bend is 0 at both ends and greatest in the middle. The default of 4 semitones lifts a
      // steady 1400 Hz to about 1764 Hz there, before vibrato.
      const double semitones = offset + glide * u + bend * std::sin(kPi * u) +
                               vibratoDepth * std::sin(kTwoPi * vibratoRate * t);
      out[start + j] = SoftVoice(phase) * SyllableEnvelope(u);
      phase += kTwoPi * from * SemitoneRatio(semitones) / kSampleRate;
    }
  }
  return out;
}

// A spring is a note whose vibrato starts wide and dies away, while the loudness decays
// separately.
Samples RenderBoing(EffectParams& p, const RenderContext& c) {
  const double from = p.Number("frequency", 220.0, 30.0, 4000.0);
  const double to = p.Number("frequency_end", from, 30.0, 4000.0);
  const double wobbleRate = p.Number("vibrato_rate", 10.0, 0.5, 40.0);
  const double wobbleDepth = p.Number("vibrato_depth", 5.0, 0.0, 12.0);
  const double wobbleDecay = p.Number("wobble_decay", c.duration / 3.0, 0.01, 30.0);
  const double attack = ReadAttack(p, c, 0.003);
  const double decay = ReadDecay(p, c, c.duration / 3.0);
  Samples out(c.frames);
  double phase = 0.0;
  for (size_t i = 0; i < c.frames; ++i) {
    const double t = Seconds(i);
    // With the default decay of a third of the duration, a swing of 5 semitones has shrunk to
    // about 0.25 by the end.
    const double wobble =
        wobbleDepth * std::exp(-t / wobbleDecay) * std::sin(kTwoPi * wobbleRate * t);
    const double hz = Glide(from, to, t / c.duration) * SemitoneRatio(wobble);
    out[i] = SoftVoice(phase) * AttackDecay(t, attack, decay);
    // Dropping full turns keeps the phase small over long sounds. It is inaudible because
    // SoftVoice uses only whole multiples of the phase.
    phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi);
  }
  return out;
}

Samples RenderJingle(EffectParams& p, const RenderContext& c) {
  const double root = p.Number("frequency", 784.0, 100.0, 4000.0);
  const double interval = p.Number("interval", 0.09, 0.02, 2.0);
  const double noteDecay = p.Number("note_decay", 0.35, 0.02, 5.0);
  const bool finalChord = p.Flag("final_chord", false);
  std::vector<std::optional<int>> notes = p.Notes("melody");
  // Checked before the scale run is built, so a written melody cannot silently override scale
  // settings.
  if (!notes.empty() && (p.Has("notes") || p.Has("scale") || p.Has("direction"))) {
    p.Fail("give either 'melody' or 'notes' with 'scale' and 'direction', not both");
  }
  if (notes.empty()) notes = ScaleRun(p);
  const double chordTime = static_cast<double>(notes.size()) * interval;
  // With five notes 0.09 s apart, the last starts at 0.36 s, or the chord at 0.45 s. At least 0.05
  // s must remain after that onset.
  const double lastOnset = finalChord ? chordTime : chordTime - interval;
  if (lastOnset > c.duration - 0.05) {
    p.Fail(fmt::format("the notes need {:.3f} s but the duration is {:.3f} s", lastOnset + 0.05,
                       c.duration));
  }
  Samples out(c.frames);
  for (size_t k = 0; k < notes.size(); ++k) {
    // A rest still takes up its interval, because onsets are computed from k.
    if (!notes[k]) continue;
    // Notes grow slightly louder along the run: with five, from 0.8 to 0.96.
    const double level = 0.8 + 0.2 * static_cast<double>(k) / std::max<size_t>(1, notes.size());
    AddStrike(out, FrameCount(k * interval), {root * SemitoneRatio(*notes[k]), level, noteDecay},
              kBellPartials);
  }
  if (finalChord) {
    // A major chord starting an octave above the root, whatever the melody or scale was.
    const int chord[] = {12, 16, 19};
    for (int n = 0; n < 3; ++n) {
      // The three notes start 25 ms apart, like a quick strum, and ring twice as long as the
      // others.
      AddStrike(out, FrameCount(chordTime + 0.025 * n),
                {root * SemitoneRatio(chord[n]), 0.6, noteDecay * 2.0}, kBellPartials);
    }
  }
  return out;
}

// Two slightly detuned harmonic stacks beat against each other, with filtered noise mixed in. A
// final lowpass softens the sum.
Samples RenderMotorHum(EffectParams& p, const RenderContext& c) {
  const double base = p.Number("frequency", 90.0, 20.0, 1000.0);
  const int harmonics = p.Integer("harmonics", 6, 1, 24);
  const double detuneCents = p.Number("detune", 8.0, 0.0, 100.0);
  const double wobbleRate = p.Number("wobble_rate", 4.0, 0.0, 30.0);
  const double wobbleDepth = p.Number("wobble_depth", 0.2, 0.0, 1.0);
  const double noise = p.Number("noise", 0.15, 0.0, 1.0);
  const double cutoff = p.Number("cutoff", 600.0, 50.0, 12000.0);
  const double attack = ReadAttack(p, c, 0.05);
  const double decay = ReadDecay(p, c, 0.0);
  const double hz = LoopFrequency(base, c);
  // The twin is rounded separately, so each stack joins its own start. In a 2 s loop at 90 Hz with
  // 8 cents of detune, they make 180 and 181 cycles.
  const double twinHz = LoopFrequency(base * SemitoneRatio(detuneCents / 100.0), c);
  // Zero bypasses the rounding, which would raise it to one wobble per loop.
  const double wobbleHz = wobbleRate > 0.0 ? LoopFrequency(wobbleRate, c) : 0.0;
  Prng random(c.seed);
  OnePoleLowpass noiseFilter;
  StateVariableFilter tone;
  Samples out(c.frames);
  for (size_t i = 0; i < c.frames; ++i) {
    const double t = Seconds(i);
    // Both frequencies are constant, so the phase can come straight from t with no running sum.
    const double hum = Harmonics(kTwoPi * hz * t, hz, harmonics, 1.2) +
                       0.5 * Harmonics(kTwoPi * twinHz * t, twinHz, harmonics, 1.2);
    // Swings between 1 - `wobbleDepth` and 1, so the wobble only lowers the level: 0.8 to 1 by
    // default.
    const double am = 1.0 - wobbleDepth * 0.5 * (1.0 + std::sin(kTwoPi * wobbleHz * t));
    const double hiss = 3.0 * noise * noiseFilter.Process(random.Bipolar(), cutoff);
    // The wobble applies to the hum alone, so the hiss stays steady underneath. Both pass the last
    // filter, set an octave above `cutoff`.
    out[i] = tone.Process(am * hum + hiss, cutoff * 2.0, 0.707).low * AttackDecay(t, attack, decay);
  }
  return out;
}

}  // namespace velbrook::hoistling::tools
