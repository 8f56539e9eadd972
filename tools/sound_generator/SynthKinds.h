#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/sound_generator/EffectParams.h"
#include "tools/sound_generator/Signal.h"

namespace velbrook::hoistling::tools {

struct RenderContext {
  // Seconds the sound must fill; for a loop, the exact loop length.
  double duration = 0.0;
  // Frames to render. A cross-faded loop asks for more than `duration` holds.
  size_t frames = 0;
  uint64_t seed = 0;
  bool loop = false;
};

// Loops must join their own start, so they take neither attack nor decay.
double ReadAttack(EffectParams& params, const RenderContext& context, double fallback);
double ReadDecay(EffectParams& params, const RenderContext& context, double fallback);
// Rounds a frequency to a whole number of cycles per loop, so the waveform joins seamlessly.
double LoopFrequency(double hz, const RenderContext& context);

using KindRenderer = Samples (*)(EffectParams&, const RenderContext&);

Samples RenderTone(EffectParams& params, const RenderContext& context);
Samples RenderChirp(EffectParams& params, const RenderContext& context);
Samples RenderSqueak(EffectParams& params, const RenderContext& context);
Samples RenderBoing(EffectParams& params, const RenderContext& context);
Samples RenderJingle(EffectParams& params, const RenderContext& context);
Samples RenderMotorHum(EffectParams& params, const RenderContext& context);

Samples RenderNoiseBurst(EffectParams& params, const RenderContext& context);
Samples RenderWhoosh(EffectParams& params, const RenderContext& context);
Samples RenderSplash(EffectParams& params, const RenderContext& context);
Samples RenderCreak(EffectParams& params, const RenderContext& context);

Samples RenderClick(EffectParams& params, const RenderContext& context);
Samples RenderPop(EffectParams& params, const RenderContext& context);
Samples RenderBubbles(EffectParams& params, const RenderContext& context);
Samples RenderThump(EffectParams& params, const RenderContext& context);
Samples RenderKnock(EffectParams& params, const RenderContext& context);
Samples RenderClank(EffectParams& params, const RenderContext& context);
Samples RenderCrack(EffectParams& params, const RenderContext& context);
Samples RenderSmash(EffectParams& params, const RenderContext& context);

Samples RenderMusic(EffectParams& params, const RenderContext& context);

}  // namespace velbrook::hoistling::tools
