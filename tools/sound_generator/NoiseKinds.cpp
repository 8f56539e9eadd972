// Noise-based voices: slides and rustles, whooshes, splashes and creaks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sound_generator/Filters.h"
#include "tools/sound_generator/Prng.h"
#include "tools/sound_generator/SynthKinds.h"
#include "tools/sound_generator/Voices.h"

namespace velbrook::hoistling::tools {
namespace {

double Seconds(size_t frame) {
  return static_cast<double>(frame) / kSampleRate;
}

// Rises to 1 at `peak` (0..1 of the sound) and falls back to 0 at the end.
double Bump(double u, double peak) {
  // At exactly `peak` the second branch applies and gives 1. The peak must lie strictly between 0
  // and 1, or one of the two divisions has a zero divisor.
  if (u < peak) return SmoothStep(u / peak);
  return 1.0 - SmoothStep((u - peak) / (1.0 - peak));
}

// Takes `count` draws before sorting, so the caller's later draws follow in time order. A count of
// 0 gives an empty list and leaves the generator untouched.
std::vector<double> SortedOnsets(Prng& random, int count, double from, double to) {
  std::vector<double> onsets;
  for (int k = 0; k < count; ++k) onsets.push_back(random.Range(from, to));
  std::sort(onsets.begin(), onsets.end());
  return onsets;
}

}  // namespace

// White noise passes a lowpass and then a highpass, which leaves the band between `highpass` and
// `cutoff`. The result is scaled by a slow random roughness and the envelope.
Samples RenderNoiseBurst(EffectParams& p, const RenderContext& c) {
  const double cutoff = p.Number("cutoff", 2000.0, 50.0, 20000.0);
  const double highpass = p.Number("highpass", 30.0, 10.0, 10000.0);
  const double wobbleRate = p.Number("wobble_rate", 0.0, 0.0, 60.0);
  const double wobbleDepth = p.Number("wobble_depth", 0.0, 0.0, 1.0);
  const double attack = ReadAttack(p, c, 0.01);
  // The fallback of 0 means no decay: after the attack the burst holds its level.
  const double decay = ReadDecay(p, c, 0.0);
  if (highpass >= cutoff) p.Fail("parameter 'highpass' must be below 'cutoff'");
  Prng random(c.seed);
  SmoothRandom grain(random, wobbleRate);
  StateVariableFilter low;
  StateVariableFilter high;
  Samples out(c.frames);
  for (size_t i = 0; i < c.frames; ++i) {
    const double t = Seconds(i);
    const double filtered =
        high.Process(low.Process(random.Bipolar(), cutoff, 0.707).low, highpass, 0.707).high;
    // A depth of 0 makes this factor 1, so the wobble has no effect by default.
    const double roughness = 1.0 - wobbleDepth * grain.Next();
    out[i] = filtered * roughness * AttackDecay(t, attack, decay);
  }
  return out;
}

// Noise through a bandpass whose centre glides from one frequency to the other, under a swell that
// is loudest at `peak`.
Samples RenderWhoosh(EffectParams& p, const RenderContext& c) {
  const double from = p.Number("frequency", 400.0, 40.0, 12000.0);
  const double to = p.Number("frequency_end", from * 3.0, 40.0, 12000.0);
  const double q = p.Number("q", 1.2, 0.3, 20.0);
  const double peak = p.Number("peak", 0.45, 0.05, 0.95);
  Prng random(c.seed);
  StateVariableFilter band;
  OnePoleLowpass soften;
  Samples out(c.frames);
  for (size_t i = 0; i < c.frames; ++i) {
    // This passes 1 when more frames are asked for than the duration holds. The glide then stays
    // at its end frequency and the swell stays at 0.
    const double u = Seconds(i) / c.duration;
    const double centre = Glide(from, to, u);
    // Dividing by q scales the band output down as the resonance goes up: by 1.2 at the default,
    // by 20 at the limit.
    const double swish = band.Process(random.Bipolar(), centre, q).band / q;
    // The power narrows the swell without moving its peak: a height of 0.5 becomes about 0.41,
    // while 0 and 1 stay put.
    out[i] = soften.Process(swish, 6000.0) * std::pow(Bump(std::min(u, 1.0), peak), 1.3);
  }
  return out;
}

// Three layers: noise that grows duller, a short low plop at the start, and bubbles scattered over
// the rest. The bubbles are added after the loop, so the overall attack and decay do not shape
// them.
Samples RenderSplash(EffectParams& p, const RenderContext& c) {
  const double cutoff = p.Number("cutoff", 3000.0, 200.0, 16000.0);
  const double bubbleHz = p.Number("frequency", 600.0, 100.0, 4000.0);
  const int bubbles = p.Integer("count", 4, 0, 30);
  const double attack = ReadAttack(p, c, 0.006);
  const double decay = ReadDecay(p, c, c.duration * 0.3);
  Prng random(c.seed);
  StateVariableFilter low;
  StateVariableFilter high;
  Samples out(c.frames);
  double plopPhase = 0.0;
  for (size_t i = 0; i < c.frames; ++i) {
    const double t = Seconds(i);
    // The cutoff falls to 15 % over the sound, from 3000 to 450 Hz by default.
    const double sweep = Glide(cutoff, cutoff * 0.15, t / c.duration);
    const double water =
        high.Process(low.Process(random.Bipolar(), sweep, 0.8).low, 120.0, 0.707).high;
    const double plop = 0.5 * std::sin(plopPhase) * AttackDecay(t, 0.002, 0.05);
    // The phase is summed frame by frame because the pitch moves. It falls from 200 to 80 Hz in
    // the first 0.12 s and then stays there.
    plopPhase += kTwoPi * Glide(200.0, 80.0, t / 0.12) / kSampleRate;
    out[i] = (water + plop) * AttackDecay(t, attack, decay);
  }
  // Onsets keep clear of both ends: for a 1 s splash they fall between 0.1 and 0.85 s.
  for (double onset : SortedOnsets(random, bubbles, 0.1 * c.duration, 0.85 * c.duration)) {
    AddBubble(out, FrameCount(onset), bubbleHz * SemitoneRatio(random.Range(-6.0, 6.0)),
              random.Range(0.25, 0.45), random.Range(0.02, 0.035));
  }
  return out;
}

// A train of single-frame impulses excites two resonant filters. `frequency` sets how often the
// impulses come, and `resonance` sets the pitch at which they ring.
Samples RenderCreak(EffectParams& p, const RenderContext& c) {
  const double fromRate = p.Number("frequency", 35.0, 2.0, 400.0);
  const double toRate = p.Number("frequency_end", fromRate * 0.7, 2.0, 400.0);
  const double resonance = p.Number("resonance", 650.0, 100.0, 6000.0);
  const double q = p.Number("q", 6.0, 0.5, 40.0);
  const double jitter = p.Number("noise", 0.35, 0.0, 1.0);
  const double attack = ReadAttack(p, c, 0.04);
  const double decay = ReadDecay(p, c, 0.0);
  Prng random(c.seed);
  SmoothRandom stickSlip(random, 3.0);
  StateVariableFilter body;
  StateVariableFilter overtone;
  OnePoleLowpass soften;
  Samples out(c.frames);
  // Starting at 0 makes the first frame fire a pulse.
  double untilPulse = 0.0;
  for (size_t i = 0; i < c.frames; ++i) {
    const double t = Seconds(i);
    double impulse = 0.0;
    untilPulse -= 1.0;
    if (untilPulse <= 0.0) {
      impulse = random.Range(0.5, 1.0);
      const double rate = Glide(fromRate, toRate, t / c.duration);
      // Adding to the remainder, not overwriting it, carries the fraction of a frame into the next
      // gap. At 35 Hz a gap is 1260 frames, and the default jitter of 0.35 varies it by up to 17.5
      // %. Even at full jitter and 400 Hz the gap is about 55 frames, so the counter turns
      // positive again.
      untilPulse += kSampleRate / rate * (1.0 + 0.5 * jitter * random.Bipolar());
    }
    // The second filter rings at 1.72 times the first, not a whole multiple, so the two do not
    // fuse into one clear note.
    const double ring = body.Process(impulse, resonance, q).band +
                        0.5 * overtone.Process(impulse, resonance * 1.72, q).band;
    const double grip = 0.5 + 0.5 * stickSlip.Next();
    out[i] = soften.Process(ring, 4000.0) * grip * AttackDecay(t, attack, decay);
  }
  return out;
}

}  // namespace velbrook::hoistling::tools
