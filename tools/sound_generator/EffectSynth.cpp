/*
 * Turns JSON effect descriptions into mono sample buffers. RenderEffect validates the shared
 * settings, looks the kind up in kKinds and has RenderKind call that kind's renderer, which folds
 * the tail into the head for a crossfaded loop. Unused keys are rejected next; then the sound is
 * faded unless it loops, checked for silence and scaled to its peak, in that order. RenderLayers
 * is itself a kind and takes its layers through similar steps before mixing them. RenderEffects
 * runs a whole document and stops at the first error.
 */
#include "tools/sound_generator/EffectSynth.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/sound_generator/Prng.h"
#include "tools/sound_generator/SynthKinds.h"

namespace velbrook::hoistling::tools {
namespace {

// How a kind can loop. None: RenderEffect refuses the loop flag. Crossfade: RenderKind asks for
// extra frames and FoldLoop blends them in. Native: the renderer gets the exact loop length and
// must join end to start itself.
enum class LoopMode { None, Crossfade, Native };

struct Kind {
  std::string_view name;
  KindRenderer render;
  LoopMode loop;
};

// Declared ahead because kKinds points to it, while its body looks kinds up in kKinds.
Samples RenderLayers(EffectParams& params, const RenderContext& context);

// Sorted by name; the error for an unknown kind lists them in this order.
constexpr Kind kKinds[] = {
    {"boing", RenderBoing, LoopMode::None},
    {"bubble", RenderBubbles, LoopMode::None},
    {"chirp", RenderChirp, LoopMode::None},
    {"clank", RenderClank, LoopMode::None},
    {"click", RenderClick, LoopMode::None},
    {"crack", RenderCrack, LoopMode::None},
    {"creak", RenderCreak, LoopMode::Crossfade},
    {"jingle", RenderJingle, LoopMode::None},
    {"knock", RenderKnock, LoopMode::None},
    {"layers", RenderLayers, LoopMode::None},
    {"motor_hum", RenderMotorHum, LoopMode::Crossfade},
    {"music", RenderMusic, LoopMode::Native},
    {"noise_burst", RenderNoiseBurst, LoopMode::Crossfade},
    {"pop", RenderPop, LoopMode::None},
    {"smash", RenderSmash, LoopMode::None},
    {"splash", RenderSplash, LoopMode::None},
    {"squeak", RenderSqueak, LoopMode::None},
    {"thump", RenderThump, LoopMode::None},
    {"tone", RenderTone, LoopMode::None},
    {"whoosh", RenderWhoosh, LoopMode::None},
};

// Lower limit for the closing fade, so that a release of 0 still does not cut off with a click.
constexpr double kShortestFade = 0.003;
constexpr double kStartFade = 0.002;
// Below this the effect is silent for any practical purpose (under one 16-bit step at -3 dBFS).
constexpr double kSilence = 1e-9;

const Kind& FindKind(EffectParams& params, const std::string& name) {
  for (const Kind& kind : kKinds) {
    if (kind.name == name) return kind;
  }
  params.Fail(
      fmt::format("unknown kind '{}' (known kinds: {})", name, fmt::join(KindNames(), ", ")));
}

bool IsValidName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name[0] < 'a' || name[0] > 'z') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The head of the loop is blended with what was rendered past its end; that material is the
// natural continuation of the last frame, so the end flows into the start.
Samples FoldLoop(const Samples& rendered, size_t frames) {
  Samples out(rendered.begin(), rendered.begin() + static_cast<std::ptrdiff_t>(frames));
  const size_t overlap = rendered.size() - frames;
  // With an overlap of 4 frames the weights are 0, 0.25, 0.5 and 0.75: out[0] is exactly
  // rendered[frames], the frame after the loop's last one, and the mix then moves back to the
  // head. An overlap of 0 skips the loop and its division.
  for (size_t i = 0; i < overlap; ++i) {
    const double w = static_cast<double>(i) / static_cast<double>(overlap);
    out[i] = rendered[i] * w + rendered[frames + i] * (1.0 - w);
  }
  return out;
}

Samples RenderKind(EffectParams& params, const Kind& kind, double duration, uint64_t seed,
                   bool loop) {
  const size_t frames = FrameCount(duration);
  if (!loop) return kind.render(params, {duration, frames, seed, false});
  // Derived from the whole frame count, so the seconds given to the renderer match the loop's real
  // length after rounding.
  const double loopSeconds = static_cast<double>(frames) / kSampleRate;
  if (kind.loop == LoopMode::Native) return kind.render(params, {loopSeconds, frames, seed, true});
  // A quarter of a second or a quarter of the loop, whichever is shorter: a 0.4 s loop overlaps by
  // 0.1 s. FoldLoop relies on the overlap not exceeding `frames`.
  const size_t overlap = std::min(FrameCount(0.25), frames / 4);
  return FoldLoop(kind.render(params, {loopSeconds, frames + overlap, seed, true}), frames);
}

// Must run before ScaleToPeak, which divides by the peak and would get an infinite gain from a
// silent buffer.
void RequireSound(const EffectParams& params, const Samples& samples) {
  for (double s : samples) {
    if (!std::isfinite(s)) params.Fail("renders invalid samples; check the parameters");
  }
  if (MeasureLevels(samples).peak < kSilence) {
    params.Fail("renders silence; check its frequency, duration and layers");
  }
}

void ScaleToPeak(Samples& samples, double peak) {
  const double gain = peak / MeasureLevels(samples).peak;
  for (double& s : samples) s *= gain;
}

Samples RenderLayers(EffectParams& params, const RenderContext& context) {
  const auto layers = params.Objects("layers");
  if (layers.empty()) params.Fail("kind 'layers' needs a non-empty 'layers' list");
  Samples out(context.frames);
  for (size_t k = 0; k < layers.size(); ++k) {
    EffectParams layer(fmt::format("{} layer {}", params.label(), k + 1), *layers[k]);
    const std::string kindName = layer.RequiredString("kind");
    const Kind& kind = FindKind(layer, kindName);
    if (kind.render == RenderLayers) layer.Fail("layers cannot hold layers");
    // Leaves 5 ms of room, the shortest duration allowed. In a 1 s effect an offset of 0.3 leaves
    // 0.7 s, which is also the layer's default duration.
    const double offset = layer.Number("offset", 0.0, 0.0, context.duration - 0.005);
    const double room = context.duration - offset;
    const double duration = layer.Number("duration", room, 0.005, room);
    const double gain = layer.Number("gain", 1.0, 0.0, 1.0);
    const double release = layer.Number("release", 0.01, 0.0, duration / 2.0);
    // The default seed differs per layer, so two noisy layers of the same kind do not repeat the
    // same noise.
    const uint64_t seed = layer.Seed("seed", context.seed + k + 1);
    Samples sound = kind.render(layer, {duration, FrameCount(duration), seed, false});
    layer.RequireAllUsed(kindName);
    ApplyFades(sound, kStartFade, std::max(release, kShortestFade));
    RequireSound(layer, sound);
    // Normalised first so that `gain` sets the layer's peak in the mix, whatever level its kind
    // renders at.
    ScaleToPeak(sound, 1.0);
    AddAt(out, sound, FrameCount(offset), gain);
  }
  return out;
}

// Runs before the EffectParams constructor has checked that the description is an object, so it
// tests that itself; `[]` on a const JSON object needs the key to exist.
std::string LabelOf(const nlohmann::json& description, std::string_view label) {
  if (description.is_object() && description.contains("name") && description["name"].is_string()) {
    return description["name"].get<std::string>();
  }
  return std::string(label);
}

}  // namespace

std::vector<std::string_view> KindNames() {
  std::vector<std::string_view> names;
  for (const Kind& kind : kKinds) names.push_back(kind.name);
  return names;
}

Effect RenderEffect(const nlohmann::json& description, std::string_view label) {
  EffectParams params(LabelOf(description, label), description);
  const std::string name = params.RequiredString("name");
  if (!IsValidName(name)) {
    params.Fail("the name must start with a-z and use only a-z, 0-9 and _ (at most 64)");
  }
  const std::string kindName = params.RequiredString("kind");
  const Kind& kind = FindKind(params, kindName);
  const double duration = params.RequiredNumber("duration", 0.005, 60.0);
  const double volume = params.Number("volume", 1.0, 0.05, 1.0);
  const bool loop = params.Flag("loop", false);
  if (loop && kind.loop == LoopMode::None) {
    params.Fail(fmt::format("kind '{}' cannot loop", kindName));
  }
  if (loop && (params.Has("attack") || params.Has("decay") || params.Has("release"))) {
    params.Fail("a looping effect takes no attack, decay or release: its end must join its start");
  }
  const double release = loop ? 0.0 : params.Number("release", 0.01, 0.0, duration / 2.0);
  // Without a seed the name supplies one, so renaming an effect can change its sound, while moving
  // it within the list does not.
  const uint64_t seed = params.Seed("seed", HashName(name.c_str()));
  params.Ignore("comment");
  Samples samples = RenderKind(params, kind, duration, seed, loop);
  // The renderer has read its own keys by now; an earlier check would report them as unknown.
  params.RequireAllUsed(kindName);
  if (!loop) ApplyFades(samples, kStartFade, std::max(release, kShortestFade));
  RequireSound(params, samples);
  ScaleToPeak(samples, kPeakTarget * volume);
  return {name, loop, std::vector<float>(samples.begin(), samples.end())};
}

std::vector<Effect> RenderEffects(const nlohmann::json& document) {
  if (!document.is_object() || !document.contains("effects") || !document["effects"].is_array()) {
    throw EffectError("the effects file must be an object with an \"effects\" list");
  }
  std::vector<Effect> effects;
  std::set<std::string> names;
  const auto& list = document["effects"];
  for (size_t i = 0; i < list.size(); ++i) {
    Effect effect = RenderEffect(list[i], fmt::format("#{}", i + 1));
    if (!names.insert(effect.name).second) {
      throw EffectError(fmt::format("effect '{}': the name is used twice", effect.name));
    }
    effects.push_back(std::move(effect));
  }
  return effects;
}

}  // namespace velbrook::hoistling::tools
