// Short struck sounds: clicks, pops, bubbles, thumps, knocks, clanks, cracks and smashes.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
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

// What a knock or a clank uses for keys its description leaves out. The partials cannot be set
// from JSON.
struct HitDefaults {
  double frequency;
  double decay;
  double noise;
  double cutoff;
  std::span<const Partial> partials;
};

// Knocks and clanks: `count` strikes `interval` apart on one resonant body.
Samples RenderHits(EffectParams& p, const RenderContext& c, const HitDefaults& d) {
  const double hz = p.Number("frequency", d.frequency, 40.0, 8000.0);
  const double decay = p.Number("decay", d.decay, 0.003, 5.0);
  const double noise = p.Number("noise", d.noise, 0.0, 1.0);
  const double cutoff = p.Number("cutoff", d.cutoff, 500.0, 20000.0);
  const int count = p.Integer("count", 1, 1, 8);
  const double interval = p.Number("interval", 0.12, 0.02, 2.0);
  // Three strikes 0.12 s apart span 2 * 0.12 = 0.24 s: that fits a 0.3 s effect and is refused for
  // 0.2 s. The 0.01 leaves the last strike some time to sound.
  if ((count - 1) * interval > c.duration - 0.01) {
    p.Fail(fmt::format("{} hits {} s apart do not fit in {} s", count, interval, c.duration));
  }
  Prng random(c.seed);
  Samples out(c.frames);
  for (int k = 0; k < count; ++k) {
    const size_t start = FrameCount(k * interval);
    // The first strike has the exact pitch at full level; repeats are quieter and up to 0.3
    // semitones off, so they do not sound like copies.
    const double level = k == 0 ? 1.0 : 0.8;
    const double pitch = hz * SemitoneRatio(k == 0 ? 0.0 : random.Range(-0.3, 0.3));
    AddStrike(out, start, {pitch, level, decay, 0.0008}, d.partials);
    AddNoiseTick(out, start, random, 3500.0, 0.0015, 3.0 * noise * level);
  }
  // One filter runs over the finished mix from start to end, since its state has to carry across
  // strikes.
  OnePoleLowpass soften;
  for (double& s : out) s = soften.Process(s, cutoff);
  return out;
}

}  // namespace

// Two sines at an inharmonic ratio of 1.51 make the body, and filtered noise adds the tick. The
// noise gets 0.35 of the body's decay, so 0.012 s becomes 0.0042 s.
Samples RenderClick(EffectParams& p, const RenderContext& c) {
  const double hz = p.Number("frequency", 1800.0, 200.0, 8000.0);
  const double decay = p.Number("decay", 0.012, 0.001, 1.0);
  const double noise = p.Number("noise", 0.25, 0.0, 1.0);
  const double cutoff = p.Number("cutoff", 5000.0, 500.0, 18000.0);
  Prng random(c.seed);
  OnePoleLowpass lowpass;
  Samples out(c.frames);
  for (size_t i = 0; i < c.frames; ++i) {
    const double t = Seconds(i);
    const double body = std::sin(kTwoPi * hz * t) + 0.35 * std::sin(kTwoPi * hz * 1.51 * t);
    const double tick = 3.0 * noise * lowpass.Process(random.Bipolar(), cutoff);
    out[i] = body * AttackDecay(t, 0.0008, decay) + tick * AttackDecay(t, 0.0003, decay * 0.35);
  }
  return out;
}

Samples RenderPop(EffectParams& p, const RenderContext& c) {
  const double from = p.Number("frequency", 320.0, 40.0, 6000.0);
  // The default end follows the start, 320 Hz rising to 832 Hz; as a fallback it is not held to
  // the 12000 Hz limit.
  const double to = p.Number("frequency_end", from * 2.6, 40.0, 12000.0);
  const double sweep = p.Number("sweep", 0.035, 0.001, 5.0);
  const double decay = p.Number("decay", 0.04, 0.003, 5.0);
  const double noise = p.Number("noise", 0.08, 0.0, 1.0);
  Prng random(c.seed);
  Samples out(c.frames);
  double phase = 0.0;
  for (size_t i = 0; i < c.frames; ++i) {
    const double t = Seconds(i);
    out[i] = (std::sin(phase) + 0.15 * std::sin(2.0 * phase)) * AttackDecay(t, 0.0015, decay);
    // The phase is summed step by step because the frequency changes; frequency times time would
    // give the wrong pitch during the glide. Wrapping at a full turn leaves sin(phase) and sin(2 *
    // phase) unbroken, but a partial at a fractional multiple would jump at each wrap.
    phase = std::fmod(phase + kTwoPi * Glide(from, to, t / sweep) / kSampleRate, kTwoPi);
  }
  AddNoiseTick(out, 0, random, 4000.0, 0.002, 3.0 * noise);
  return out;
}

Samples RenderBubbles(EffectParams& p, const RenderContext& c) {
  const int count = p.Integer("count", 3, 1, 40);
  const double hz = p.Number("frequency", 500.0, 80.0, 4000.0);
  const double spread = p.Number("spread", 5.0, 0.0, 24.0);
  const double decay = p.Number("decay", 0.025, 0.005, 0.5);
  Prng random(c.seed);
  Samples out(c.frames);
  // Random onsets stop six decay times before the end so that late bubbles can die away: 0.5 s
  // with a decay of 0.025 s gives 0.35 s. In an effect shorter than that margin the range shrinks
  // to 0.
  const double latest = std::max(0.0, c.duration - 6.0 * decay);
  std::vector<double> onsets{0.0};
  for (int k = 1; k < count; ++k) onsets.push_back(random.Range(0.0, latest));
  std::sort(onsets.begin(), onsets.end());
  for (double onset : onsets) {
    AddBubble(out, FrameCount(onset), hz * SemitoneRatio(random.Range(-spread, spread)),
              random.Range(0.6, 1.0), decay);
  }
  return out;
}

Samples RenderThump(EffectParams& p, const RenderContext& c) {
  const double from = p.Number("frequency", 90.0, 20.0, 2000.0);
  const double to = p.Number("frequency_end", from * 0.55, 20.0, 2000.0);
  // By default the body decays over a third of the effect, and the pitch glide is timed at twice
  // the decay: 0.6 s gives a decay of 0.2 s and a glide of 0.4 s. Setting `decay` therefore
  // changes the glide too.
  const double decay = p.Number("decay", c.duration / 3.0, 0.005, 30.0);
  const double noise = p.Number("noise", 0.35, 0.0, 1.0);
  const double cutoff = p.Number("cutoff", 500.0, 50.0, 10000.0);
  const double attack = ReadAttack(p, c, 0.002);
  Prng random(c.seed);
  OnePoleLowpass lowpass;
  Samples out(c.frames);
  double phase = 0.0;
  for (size_t i = 0; i < c.frames; ++i) {
    const double t = Seconds(i);
    const double body =
        (std::sin(phase) + 0.25 * std::sin(2.0 * phase)) * AttackDecay(t, attack, decay);
    const double thud = 3.0 * noise * lowpass.Process(random.Bipolar(), cutoff) *
                        AttackDecay(t, 0.001, decay * 0.35);
    out[i] = body + thud;
    phase = std::fmod(phase + kTwoPi * Glide(from, to, t / (2.0 * decay)) / kSampleRate, kTwoPi);
  }
  return out;
}

Samples RenderKnock(EffectParams& p, const RenderContext& c) {
  return RenderHits(p, c, {700.0, 0.05, 0.2, 9000.0, kWoodPartials});
}

// The same strikes as a knock but on metal partials, and by default with a decay seven times as
// long, 0.35 s against 0.05 s.
Samples RenderClank(EffectParams& p, const RenderContext& c) {
  return RenderHits(p, c, {420.0, 0.35, 0.1, 7000.0, kMetalPartials});
}

Samples RenderCrack(EffectParams& p, const RenderContext& c) {
  const int count = p.Integer("count", 4, 1, 40);
  const double hz = p.Number("frequency", 1200.0, 200.0, 6000.0);
  const double spread = p.Number("spread", 0.5, 0.05, 1.0);
  const double cutoff = p.Number("cutoff", 5000.0, 500.0, 18000.0);
  Prng random(c.seed);
  Samples out(c.frames);
  std::vector<double> onsets{0.0};
  // With a spread of 0.5 and a duration of 0.2 s, the cracks after the first fall within 0.09 s.
  for (int k = 1; k < count; ++k) onsets.push_back(random.Range(0.0, spread * c.duration * 0.9));
  // After sorting, index 0 is the onset at 0.0, so the loop below leaves the opening crack's level
  // uncut while the others are scaled by 0.85.
  std::sort(onsets.begin(), onsets.end());
  for (size_t k = 0; k < onsets.size(); ++k) {
    const size_t start = FrameCount(onsets[k]);
    const double level = random.Range(0.5, 1.0) * (k == 0 ? 1.0 : 0.85);
    const double pitch = hz * SemitoneRatio(random.Range(-7.0, 7.0));
    AddNoiseTick(out, start, random, pitch * 2.0, 0.0012, 3.0 * level);
    AddStrike(out, start, {pitch, 0.6 * level, 0.012, 0.0005}, kWoodPartials);
  }
  OnePoleLowpass soften;
  for (double& s : out) s = soften.Process(s, cutoff);
  return out;
}

// Sums three parts: a thump that falls in pitch, noise through a low-pass that closes to 0.3 of
// its cutoff (3500 Hz to 1050 Hz), and scattered debris strikes. A count of 0 leaves out the
// debris.
Samples RenderSmash(EffectParams& p, const RenderContext& c) {
  const double hz = p.Number("frequency", 110.0, 30.0, 1000.0);
  const int debris = p.Integer("count", 10, 0, 60);
  const double debrisHz = p.Number("debris_frequency", 900.0, 100.0, 6000.0);
  const double cutoff = p.Number("cutoff", 3500.0, 300.0, 16000.0);
  const double noise = p.Number("noise", 0.6, 0.0, 1.0);
  const double decay = p.Number("decay", c.duration * 0.25, 0.01, 30.0);
  Prng random(c.seed);
  StateVariableFilter crash;
  Samples out(c.frames);
  double phase = 0.0;
  for (size_t i = 0; i < c.frames; ++i) {
    const double t = Seconds(i);
    const double u = t / c.duration;
    const double thump = std::sin(phase) * AttackDecay(t, 0.002, 0.12);
    const double rubble =
        2.0 * noise * crash.Process(random.Bipolar(), Glide(cutoff, cutoff * 0.3, u), 0.707).low *
        AttackDecay(t, 0.002, decay);
    out[i] = thump + rubble;
    phase = std::fmod(phase + kTwoPi * Glide(hz, hz * 0.6, t / 0.25) / kSampleRate, kTwoPi);
  }
  for (int k = 0; k < debris; ++k) {
    const double u = random.Uniform();
    // Squaring u crowds the debris towards the start: in a 1 s effect u = 0.5 lands at 0.1875 s
    // instead of 0.375 s. The last quarter of the effect gets no new strikes.
    const double onset = c.duration * 0.75 * u * u;
    const double pitch = debrisHz * SemitoneRatio(random.Range(-9.0, 9.0));
    // Later pieces are quieter, down to a quarter of the drawn level at the latest onset.
    const double level = random.Range(0.2, 0.5) * (1.0 - onset / c.duration);
    const Strike strike{pitch, level, random.Range(0.02, 0.07), 0.0008};
    AddStrike(out, FrameCount(onset), strike,
              k % 2 == 0 ? std::span<const Partial>(kWoodPartials)
                         : std::span<const Partial>(kMetalPartials));
  }
  return out;
}

}  // namespace velbrook::hoistling::tools
